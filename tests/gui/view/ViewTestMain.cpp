#include <gtest/gtest.h>

#include <QApplication>

// Widgets need an application object; the platform (offscreen or a virtual X display) comes
// from the test's environment.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
