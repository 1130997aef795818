#pragma once

#include <QString>

namespace vantu {

// The file name with the extension of the chosen filter ("SVG drawing (*.svg)") when it has
// none of its own; unchanged for a filter of every file ("All files (*)").
QString WithFilterExtension(const QString& file, const QString& filter);

}  // namespace vantu
