#pragma once

#include <QSize>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

class QPainter;
class QRectF;

namespace vantu {

// A picture that cannot be written.
class EPictureError : public std::runtime_error {
public:
  explicit EPictureError(const std::string& message) : std::runtime_error(message) {}
};

// Draws a picture into the rectangle it is given.
using TPictureDrawing = std::function<void(QPainter&, const QRectF&)>;

// Every picture uses the same plain font, so that pictures look alike on every machine.
void SetPictureFont(QPainter& Painter);

// Writes a picture of Size (pixels; points in a PDF) on a white ground in the format the file's
// extension names: .png, .svg or .pdf (any letter case). Throws EPictureError for another
// extension or when the file cannot be written.
void SavePicture(const std::filesystem::path& File, QSize Size, const TPictureDrawing& Draw);

}  // namespace vantu
