#pragma once

#include <string>
#include <vector>

class QPainter;

namespace vantu {

// Writes the lines, each ended by a newline, at once or not at all.
void WriteLines(const std::string& fileName, const std::vector<std::string>& lines);

// Every picture uses the same plain font, so that pictures look alike on every machine.
void SetPictureFont(QPainter& painter);

}  // namespace vantu
