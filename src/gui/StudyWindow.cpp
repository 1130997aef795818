#include "gui/StudyWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <utility>

#include "foundations/TextFormat.h"
#include "pictures/StudyFigures.h"

namespace vantu {

namespace {

// The median best fitness of each condition per generation, drawn at the widget's size.
class TConditionCurvesView : public QWidget {
public:
  explicit TConditionCurvesView(const TStudy& study) : study_(study) {
    setObjectName("StudyCurvesView");
    setMinimumSize(480, 320);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    DrawConditionCurves(painter, rect(), study_, true);
  }

private:
  const TStudy& study_;
};

QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(QString::fromStdString(text));
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  return item;
}

}  // namespace

TStudyWindow::TStudyWindow(TStudy Study, const QString& Folder, QWidget* parent)
    : QDialog(parent), study_(std::move(Study)) {
  setObjectName("StudyWindow");
  setWindowTitle("Study: " + Folder);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(createRunTable(), 1);
  layout->addWidget(new TConditionCurvesView(study_), 1);
  resize(1100, 500);
}

QTableWidget* TStudyWindow::createRunTable() {
  auto* table = new QTableWidget(static_cast<int>(study_.Runs.size()), 5);
  table->setObjectName("StudyRunsTable");
  table->setHorizontalHeaderLabels(
      {"Condition", "Seed", "Status", "Best", "Generation of the best"});
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->verticalHeader()->hide();
  for (int row = 0; row < table->rowCount(); ++row) {
    const TStudyRun& run = study_.Runs[static_cast<std::size_t>(row)];
    table->setItem(row, 0, Cell(run.Condition));
    table->setItem(row, 1, Cell(run.Seed));
    table->setItem(row, 2, Cell(run.Finished ? "done" : "interrupted"));
    table->setItem(row, 3, Cell(FormatFixed(run.BestFitness(), 3)));
    table->setItem(row, 4, Cell(std::to_string(run.GenerationOfBest())));
  }
  table->resizeColumnsToContents();
  connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    emit RunChosen(
        QString::fromStdString(study_.Runs[static_cast<std::size_t>(row)].Folder.string()));
    accept();
  });
  return table;
}

}  // namespace vantu
