#pragma once

#include <QPicture>
#include <QWidget>
#include <filesystem>

namespace vantu {

class TArena;
class TFitnessChart;
class TRobot;

// The trajectory map of the last replay, drawn to fit the widget.
// The file name with the extension of the chosen filter ("SVG drawing (*.svg)") when it has
// none of its own.
QString WithFilterExtension(const QString& file, const QString& filter);

class TTrajectoryMapView : public QWidget {
  Q_OBJECT

public:
  explicit TTrajectoryMapView(QWidget* parent = nullptr);

  // Draws the replay written into the folder on the arena; the map keeps no link to either.
  void ShowReplay(const TArena& Arena, const TRobot& Robot, const std::filesystem::path& Folder);
  bool HasMap() const { return !map_.isNull(); }
  // Plays the map into a rectangle of any painter, for the window and for picture files.
  void DrawMap(QPainter& Painter, const QRectF& Area) const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  QPicture map_;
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
