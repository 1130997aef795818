#pragma once

#include <QRectF>

#include "pictures/RobotOutline.h"

class QPainter;

namespace vantu {

class TArena;
struct TReplayRecord;

// A top-down map of one replay: the arena cut at the robot's sensing height, the path coloured
// by the behavior in control at each step, start and end drawn at the robot's size, a scale
// bar in metres, and a legend naming the behaviors and how the trial ended.
void DrawTrajectoryMap(QPainter& Painter, const QRectF& Area, const TArena& Arena,
                       const TReplayRecord& Replay, const TRobotOutline& Robot);

// The index of the first step whose position is not a finite number or lies farther outside the
// arena than ten times its size, where the arena would shrink to a dot; -1 when there is none.
int FirstPoseFarOutside(const TArena& Arena, const TReplayRecord& Replay,
                        const TRobotOutline& Robot);

}  // namespace vantu
