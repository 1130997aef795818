#pragma once

#include <QDialog>
#include <QString>

#include "study/StudyRuns.h"

class QTableWidget;

namespace vantu {

// A study's runs in a table (condition, seed, status, best fitness, generation of the best)
// beside the median best fitness of each condition per generation. Double-clicking a run
// chooses it.
class TStudyWindow : public QDialog {
  Q_OBJECT

public:
  TStudyWindow(TStudy Study, const QString& Folder, QWidget* parent);

  const TStudy& Study() const { return study_; }

signals:
  void RunChosen(const QString& runFolder);

private:
  QTableWidget* createRunTable();

  TStudy study_;
};

}  // namespace vantu
