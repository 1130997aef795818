// Opens an arena file in the arena window, picks one of its objects and saves a picture of
// the window:
//   vantu-arena-screenshot ARENA PICTURE.png [OBJECT]
// OBJECT is the 1-based index of the object shown picked (the last one by default).
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <exception>
#include <string>

#include "arena/Arena.h"
#include "gui/ArenaForm.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ARENA PICTURE.png [OBJECT]\n", argv[0]);
    return 2;
  }
  try {
    auto* window = new vantu::TArenaForm;
    window->OpenFile(QString::fromLocal8Bit(argv[1]));
    window->Select(argc > 3 ? std::stoi(argv[3]) : window->Arena().GetNumberOfObjects());
    window->resize(900, 560);
    window->show();
    QApplication::processEvents();
    if (!window->grab().save(QString::fromLocal8Bit(argv[2]))) {
      std::fprintf(stderr, "The picture %s could not be saved\n", argv[2]);
      return 1;
    }
    delete window;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
