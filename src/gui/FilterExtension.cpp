#include "gui/FilterExtension.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace vantu {

QString WithFilterExtension(const QString& file, const QString& filter) {
  if (!QFileInfo(file).suffix().isEmpty()) return file;
  const QRegularExpressionMatch pattern = QRegularExpression(R"(\*(\.\w+))").match(filter);
  return pattern.hasMatch() ? file + pattern.captured(1) : file;
}

}  // namespace vantu
