#include "pictures/BrainDrawing.h"

#include <QPainter>
#include <algorithm>

#include "definitions/TextConversion.h"
#include "foundations/TextFormat.h"
#include "pictures/Legend.h"

namespace vantu {

namespace {

constexpr double margin = 20.0;
constexpr double titleHeight = 36.0;
constexpr double rowHeight = 70.0;
constexpr double indentWidth = 28.0;
constexpr double barWidth = 220.0;

void drawTimeBar(QPainter& painter, const QRectF& box, double seconds, double longest,
                 const QColor& color) {
  const double share = longest > 0 ? std::clamp(seconds / longest, 0.0, 1.0) : 0.0;
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawRect(QRectF(box.left(), box.top() + 4, box.width() * share, 14));
  painter.setPen(Qt::black);
  painter.drawText(QRectF(box.left(), box.top() + 20, box.width(), 20), Qt::AlignLeft,
                   QString::fromStdString(FormatFixed(seconds, 2) + " s in control"));
}

}  // namespace

int BrainPictureHeight(const TBrainPicture& Brain) {
  return static_cast<int>(2 * margin + titleHeight +
                          rowHeight * static_cast<double>(Brain.Behaviors.size()));
}

void DrawBrain(QPainter& Painter, const QRectF& Area, const TBrainPicture& Brain) {
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  const QRectF inner = Area.adjusted(margin, margin, -margin, -margin);
  Painter.setPen(Qt::black);
  Painter.drawText(QRectF(inner.topLeft(), QSizeF(inner.width(), titleHeight)),
                   Qt::AlignLeft | Qt::AlignTop, Brain.Title);
  const bool withTimes = Brain.SecondsInControl.size() == Brain.Behaviors.size();
  const double longest =
      withTimes ? *std::max_element(Brain.SecondsInControl.begin(), Brain.SecondsInControl.end())
                : 0.0;
  const QFont plain = Painter.font();
  QFont bold = plain;
  bold.setBold(true);
  int leaves = 0;
  for (std::size_t b = 0; b < Brain.Behaviors.size(); ++b) {
    const TBehaviorFormula& behavior = Brain.Behaviors[b];
    const QColor color = behavior.IsLeaf ? SeriesColor(leaves++) : QColor(Qt::gray);
    const double top = inner.top() + titleHeight + rowHeight * static_cast<double>(b);
    const double left = inner.left() + indentWidth * behavior.Depth;
    const double textRight = inner.right() - (withTimes ? barWidth + margin : 0.0);
    Painter.setBrush(color);
    Painter.setPen(Qt::NoPen);
    Painter.drawRect(QRectF(left, top + 4, 12, 12));
    Painter.setFont(bold);
    Painter.setPen(Qt::black);
    Painter.drawText(QRectF(left + 18, top, textRight - left - 18, 20), Qt::AlignLeft,
                     QString::fromStdString(behavior.Name));
    Painter.setFont(plain);
    Painter.drawText(QRectF(left + 18, top + 20, textRight - left - 18, rowHeight - 24),
                     Qt::AlignLeft | Qt::TextWordWrap,
                     "utility = " + QString::fromStdString(behavior.Formula));
    if (withTimes && behavior.IsLeaf) {
      drawTimeBar(Painter, QRectF(inner.right() - barWidth, top, barWidth, rowHeight),
                  Brain.SecondsInControl[b], longest, color);
    }
  }
  Painter.restore();
}

}  // namespace vantu
