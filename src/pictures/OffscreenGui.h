#pragma once

namespace vantu {

// Text in pictures needs fonts, and Qt offers fonts only inside a QGuiApplication. Creates one
// on the offscreen platform when the program has none, so that pictures are drawn the same
// with or without a display; the desktop application's own is used as it is.
void EnsureGuiForPainting();

}  // namespace vantu
