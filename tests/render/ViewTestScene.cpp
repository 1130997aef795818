#include "ViewTestScene.h"

#include <cstdlib>
#include <fstream>

namespace vantu {

std::filesystem::path WriteRoom(const std::filesystem::path& directory, const std::string& name,
                                const std::string& extraBlocks) {
  const std::filesystem::path file = directory / name;
  std::ofstream out(file);
  out << "object Floor: TFloor\n  Position = -2.0 -2.0 0.0\n  RGBColor = 40 160 40\n"
         "  Length = 5.0\n  Width = 5.0\nend\n";
  const char* walls[][3] = {{"South", "-2.0 -2.0 0.0", "0.0"},
                            {"East", "3.0 -2.0 0.0", "90.0"},
                            {"North", "3.0 3.0 0.0", "180.0"},
                            {"West", "-2.0 3.0 0.0", "270.0"}};
  for (const auto& wall : walls) {
    out << "object " << wall[0] << ": TWall\n  Position = " << wall[1] << "\n  Angle = " << wall[2]
        << "\n  RGBColor = 200 40 40\n  Length = 5.0\n  Thickness = 0.1\n  Height = 1.0\nend\n";
  }
  out << extraBlocks;
  return file;
}

std::unique_ptr<TRobot> LoadTestRobot() {
  RegisterComponentClasses();
  std::unique_ptr<TRobot> robot = TRobot::Create();
  robot->LoadFromFile(VANTU_TEST_DATA "/brain/Robot.txt");
  robot->PrepareForSimulation();
  return robot;
}

QColor ToQColor(const TSceneColor& color) {
  return QColor::fromRgbF(static_cast<float>(color.Red), static_cast<float>(color.Green),
                          static_cast<float>(color.Blue));
}

bool HasColorAt(const QImage& picture, QPointF at, const QColor& color) {
  const QPoint pixel = (at * picture.devicePixelRatio()).toPoint();
  if (!picture.rect().contains(pixel)) return false;
  const QColor seen = picture.pixelColor(pixel);
  return std::abs(seen.red() - color.red()) <= 3 && std::abs(seen.green() - color.green()) <= 3 &&
         std::abs(seen.blue() - color.blue()) <= 3;
}

}  // namespace vantu
