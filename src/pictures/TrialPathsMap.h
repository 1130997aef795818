#pragma once

#include <QRectF>
#include <vector>

#include "pictures/RobotOutline.h"
#include "run/ReplayRecord.h"

class QPainter;

namespace vantu {

class TArena;

// A top-down map of many trials in one arena: the arena as the trajectory map draws it, every
// path in a colour of its own, its start drawn at the robot's size, its end as a dot.
void DrawTrialPathsMap(QPainter& Painter, const QRectF& Area, const TArena& Arena,
                       const std::vector<std::vector<TReplayPose>>& Paths,
                       const TRobotOutline& Robot);

}  // namespace vantu
