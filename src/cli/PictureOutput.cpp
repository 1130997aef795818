#include "cli/PictureOutput.h"

#include <QFont>
#include <QPainter>

#include "foundations/AtomicFile.h"

namespace vantu {

void WriteLines(const std::string& fileName, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  WriteFileAtomically(fileName, text);
}

void SetPictureFont(QPainter& painter) {
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  painter.setFont(font);
}

}  // namespace vantu
