#include "gui/RunPictures.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <functional>

#include "gui/FitnessChart.h"
#include "pictures/PictureFile.h"
#include "pictures/RobotOutline.h"
#include "pictures/TrajectoryMap.h"
#include "run/ReplayRecord.h"

namespace vantu {

namespace {

// The map is recorded at this size and scaled to wherever it is played.
const QSize mapRecordingSize(1000, 760);

// A group holding the widget with a "Save picture..." button under it, which asks for a file
// and writes what the drawing draws at the widget's size (at least the given one).
QGroupBox* withSaveButton(const QString& caption, QWidget* content, QSize leastSize,
                          std::function<void(QPainter&, const QRectF&)> draw) {
  auto* group = new QGroupBox(caption);
  auto* save = new QPushButton("Save picture...");
  // Return in the window's boxes must not open a file dialog.
  save->setAutoDefault(false);
  auto* column = new QVBoxLayout(group);
  column->addWidget(content, 1);
  column->addWidget(save, 0, Qt::AlignRight);
  QObject::connect(save, &QPushButton::clicked, group, [group, content, leastSize, draw] {
    QString filter;
    const QString chosen = QFileDialog::getSaveFileName(
        group, "Save picture", QString(), "PNG picture (*.png);;SVG drawing (*.svg);;PDF (*.pdf)",
        &filter);
    if (chosen.isEmpty()) return;
    const QString file = WithFilterExtension(chosen, filter);
    try {
      SavePicture(file.toStdString(), content->size().expandedTo(leastSize), draw);
    } catch (const std::exception& error) {
      QMessageBox::critical(group, "Save picture", QString::fromUtf8(error.what()));
    }
  });
  return group;
}

}  // namespace

QString WithFilterExtension(const QString& file, const QString& filter) {
  if (!QFileInfo(file).suffix().isEmpty()) return file;
  const QRegularExpressionMatch pattern = QRegularExpression(R"(\*(\.\w+))").match(filter);
  return pattern.hasMatch() ? file + pattern.captured(1) : file;
}

TTrajectoryMapView::TTrajectoryMapView(QWidget* parent) : QWidget(parent) {}

void TTrajectoryMapView::ShowReplay(const TArena& Arena, const TRobot& Robot,
                                    const std::filesystem::path& Folder) {
  const TReplayRecord replay = ReadReplayFolder(Folder);
  QPicture map;
  {
    QPainter painter(&map);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    DrawTrajectoryMap(painter, QRectF(QPointF(0, 0), QSizeF(mapRecordingSize)), Arena, replay,
                      OutlineOf(Robot));
  }
  map_ = map;
  update();
}

void TTrajectoryMapView::DrawMap(QPainter& Painter, const QRectF& Area) const {
  if (map_.isNull()) return;
  const double scale =
      std::min(Area.width() / mapRecordingSize.width(), Area.height() / mapRecordingSize.height());
  Painter.save();
  Painter.translate(Area.center());
  Painter.scale(scale, scale);
  Painter.translate(-mapRecordingSize.width() / 2.0, -mapRecordingSize.height() / 2.0);
  Painter.drawPicture(0, 0, map_);
  Painter.restore();
}

void TTrajectoryMapView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawMap(painter, rect());
}

TRunPictures::TRunPictures(TFitnessChart* Chart, QWidget* parent)
    : QWidget(parent), chart_(Chart), map_(new TTrajectoryMapView) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(withSaveButton("Fitness per generation:", chart_, QSize(800, 500),
                                [this](QPainter& painter, const QRectF& area) {
                                  chart_->render(&painter, area);
                                }),
                 1);
  row->addWidget(withSaveButton("Path of the last replay:", map_, mapRecordingSize,
                                [this](QPainter& painter, const QRectF& area) {
                                  map_->DrawMap(painter, area);
                                }),
                 1);
}

}  // namespace vantu
