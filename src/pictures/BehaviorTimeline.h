#pragma once

#include <QRectF>

class QPainter;

namespace vantu {

struct TReplayRecord;
struct TStepRange;

// The steps of a replay over time: the utility of every behavior as a line (deeper levels of
// the tree dashed, then dotted), the behavior in control as a band of the map's colours under
// them, the battery level below, the trial's end with its reason, and a legend. However many
// steps, at most a point or two per pixel column are drawn.
void DrawBehaviorTimeline(QPainter& Painter, const QRectF& Area, const TReplayRecord& Replay,
                          TStepRange Steps);

}  // namespace vantu
