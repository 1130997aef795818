#pragma once

#include <QPicture>
#include <QSize>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

#include "pictures/PictureFile.h"

class QTabBar;

namespace vantu {

class TArena;
class TFitnessChart;
class TRobot;

// The pictures of the best robot, one shown at a time and drawn to fit the widget: the map of
// the last replay's path, the timeline of its utilities, the evolved brain and, once it has
// been judged, the paths of its trials and their fitness distribution.
class TTrajectoryMapView : public QWidget {
  Q_OBJECT

public:
  enum class TPicture { Map, Timeline, Brain, Paths, Distribution };

  explicit TTrajectoryMapView(QWidget* parent = nullptr);

  // Draws the replay written into the folder; the view keeps no link to arena or robot.
  void ShowReplay(const TArena& Arena, const TRobot& Robot, const std::filesystem::path& Folder);
  // Records the two drawings of a judged robot; they may link to what they draw until then.
  void ShowEvaluation(const TPictureDrawing& Paths, const TPictureDrawing& Distribution);
  // Forgets every picture, for another run.
  void Clear();
  bool HasMap() const { return Has(TPicture::Map); }
  bool Has(TPicture Picture) const {
    return !pictures_[static_cast<std::size_t>(Picture)].Recorded.isNull();
  }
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

  std::array<TRecorded, 5> pictures_;
  TPicture shown_ = TPicture::Map;
};

// The fitness chart with the best robot's pictures beside it, each with a "Save picture..."
// button whose dialog starts in the run folder with a name for the picture shown.
class TRunPictures : public QWidget {
  Q_OBJECT

public:
  // Asks for a picture's file, starting at the suggested path; empty when the user cancels.
  // Filter receives the file type chosen.
  using TSaveFileChooser =
      std::function<QString(QWidget* Parent, const QString& Suggested, QString* Filter)>;

  // Takes the chart into the panel.
  explicit TRunPictures(TFitnessChart* Chart, QWidget* parent = nullptr);

  TTrajectoryMapView& Map() { return *map_; }
  // Shows a judged robot's paths and fitness distribution on tabs of their own, the paths first.
  void ShowEvaluation(const TPictureDrawing& Paths, const TPictureDrawing& Distribution);
  // Forgets the best robot's pictures, so that none of another run is shown or saved with this
  // one.
  void ClearRobotPictures();
  void SetFolder(const std::filesystem::path& Folder) { folder_ = Folder; }
  void SetSaveFileChooser(TSaveFileChooser Choose) { chooseSaveFile_ = std::move(Choose); }

private:
  QWidget* withSaveButton(const QString& caption, QWidget* content, QSize leastSize,
                          std::function<QString()> suggestedName, TPictureDrawing draw);

  TFitnessChart* chart_;
  TTrajectoryMapView* map_;
  QTabBar* tabs_;
  std::filesystem::path folder_;
  TSaveFileChooser chooseSaveFile_;
};

}  // namespace vantu
