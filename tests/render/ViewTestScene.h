#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <filesystem>
#include <memory>
#include <string>

#include "agent/Robot.h"
#include "arena/Arena.h"
#include "scene/SceneMaterial.h"

namespace vantu {

// A closed room of 5 by 5 with a green floor and red walls 1 high, around the test robot's
// start at (0.5, 0.5); extra object blocks are appended.
std::filesystem::path WriteRoom(const std::filesystem::path& directory, const std::string& name,
                                const std::string& extraBlocks = "");
std::unique_ptr<TRobot> LoadTestRobot();

QColor ToQColor(const TSceneColor& color);
// Whether the picture's pixel at a point is the colour, within a small tolerance.
bool HasColorAt(const QImage& picture, QPointF at, const QColor& color);

}  // namespace vantu
