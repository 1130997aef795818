#pragma once

#include <string>
#include <vector>

namespace vantu {

// Writes the lines, each ended by a newline, at once or not at all.
void WriteLines(const std::string& fileName, const std::vector<std::string>& lines);

}  // namespace vantu
