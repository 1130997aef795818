#pragma once

#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace vantu {

// What a replay says about itself over the corners of its view, outside the picture that a
// video takes: the pace at the top right while the replay falls behind its speed, and at the
// bottom how much of a video is recorded, with a button that cancels it.
class TReplayStatusOverlay {
public:
  TReplayStatusOverlay(QWidget& view, std::function<void()> cancelRecording);

  // Hidden when there is no pace to tell.
  void ShowPace(std::optional<double> timesRealTime);
  // Seconds of the replay recorded of the most it can last, and the frames so far.
  void ShowRecording(double seconds, double maximumSeconds, int frames);
  void HideRecording();

private:
  QLabel* pace_;
  QWidget* recording_;
  QProgressBar* progress_;
};

}  // namespace vantu
