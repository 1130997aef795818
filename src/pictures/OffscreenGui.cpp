#include "pictures/OffscreenGui.h"

#include <QGuiApplication>
#include <memory>

namespace vantu {

void EnsureGuiForPainting() {
  if (QGuiApplication::instance() != nullptr) return;
  static int argc = 3;
  static char program[] = "vantu";
  static char platformOption[] = "-platform";
  static char offscreen[] = "offscreen";
  static char* argv[] = {program, platformOption, offscreen, nullptr};
  static const std::unique_ptr<QGuiApplication> application =
      std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace vantu
