#pragma once

#include <QPicture>
#include <QSize>
#include <QWidget>
#include <array>
#include <filesystem>

namespace vantu {

class TArena;
class TFitnessChart;
class TRobot;

// The file name with the extension of the chosen filter ("SVG drawing (*.svg)") when it has
// none of its own.
QString WithFilterExtension(const QString& file, const QString& filter);

// The pictures of the last replay, one shown at a time and drawn to fit the widget: the map of
// its path, the timeline of its utilities and the best robot's evolved brain.
class TTrajectoryMapView : public QWidget {
  Q_OBJECT

public:
  enum class TPicture { Map, Timeline, Brain };

  explicit TTrajectoryMapView(QWidget* parent = nullptr);

  // Draws the replay written into the folder; the view keeps no link to arena or robot.
  void ShowReplay(const TArena& Arena, const TRobot& Robot, const std::filesystem::path& Folder);
  bool HasMap() const { return !pictures_[0].Recorded.isNull(); }
  void Show(TPicture Picture);
  TPicture Shown() const { return shown_; }
  // Plays the picture shown into a rectangle of any painter, for the window and for files.
  void DrawMap(QPainter& Painter, const QRectF& Area) const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  struct TRecorded {
    QPicture Recorded;
    QSize Size;
  };

  std::array<TRecorded, 3> pictures_;
  TPicture shown_ = TPicture::Map;
};

// The fitness chart with the trajectory map of the last Inspect beside it, each with a
// "Save picture..." button.
class TRunPictures : public QWidget {
  Q_OBJECT

public:
  // Takes the chart into the panel.
  explicit TRunPictures(TFitnessChart* Chart, QWidget* parent = nullptr);

  TTrajectoryMapView& Map() { return *map_; }

private:
  TFitnessChart* chart_;
  TTrajectoryMapView* map_;
};

}  // namespace vantu
