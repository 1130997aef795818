#include "gui/view/ReplayStatusOverlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "gui/view/ReplayPacer.h"

namespace vantu {
namespace {

constexpr int ProgressSteps = 1000;

// Readable over any scene, light or dark.
constexpr const char* OverlayStyle =
    "background-color: rgba(0, 0, 0, 150); color: white; padding: 2px 6px;";

QString Seconds(double seconds) { return QString::number(seconds, 'f', 1); }

}  // namespace

TReplayStatusOverlay::TReplayStatusOverlay(QWidget& view, std::function<void()> cancelRecording)
    : pace_(new QLabel), recording_(new QWidget), progress_(new QProgressBar) {
  pace_->setObjectName("PaceLabel");
  pace_->setStyleSheet(OverlayStyle);
  pace_->hide();

  recording_->setObjectName("RecordingBar");
  progress_->setObjectName("RecordingProgress");
  progress_->setRange(0, ProgressSteps);
  progress_->setTextVisible(true);
  auto* cancel = new QPushButton("Cancel recording");
  cancel->setObjectName("CancelRecordingButton");
  cancel->setAutoDefault(false);
  QObject::connect(cancel, &QPushButton::clicked, cancel, std::move(cancelRecording));
  auto* bar = new QHBoxLayout(recording_);
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(progress_, 1);
  bar->addWidget(cancel);
  recording_->hide();

  auto* top = new QHBoxLayout;
  top->addStretch();
  top->addWidget(pace_);
  auto* layout = new QVBoxLayout(&view);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addLayout(top);
  layout->addStretch();
  layout->addWidget(recording_);
}

void TReplayStatusOverlay::ShowPace(std::optional<double> timesRealTime) {
  if (timesRealTime) pace_->setText(QString::fromStdString(PaceText(*timesRealTime)));
  pace_->setVisible(timesRealTime.has_value());
}

void TReplayStatusOverlay::ShowRecording(double seconds, double maximumSeconds, int frames) {
  const double share = maximumSeconds > 0.0 ? std::clamp(seconds / maximumSeconds, 0.0, 1.0) : 0.0;
  progress_->setValue(static_cast<int>(std::lround(share * ProgressSteps)));
  progress_->setFormat(QString("Recording: %1 of %2 s, frame %3")
                           .arg(Seconds(seconds), Seconds(maximumSeconds))
                           .arg(frames));
  recording_->show();
}

void TReplayStatusOverlay::HideRecording() { recording_->hide(); }

}  // namespace vantu
