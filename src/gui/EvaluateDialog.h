#pragma once

#include <QDialog>
#include <array>

#include "arena/ObjectFootprint.h"

class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

namespace vantu {

// Asks how a best robot is to be judged: the number of trials and the rectangle of the floor
// its starts are drawn in, offered as the arena's floor. OK waits for an area whose first
// corner lies below and left of the second.
class TEvaluateDialog : public QDialog {
public:
  explicit TEvaluateDialog(const TFloorRectangle& floor, QWidget* parent = nullptr);

  int Trials() const;
  // The floor offered, to the last bit, until a corner is changed.
  TFloorRectangle StartArea() const;

private:
  void CornerChanged();
  void ShowWhetherAreaFits();

  QSpinBox* trialsBox_;
  std::array<QDoubleSpinBox*, 4> cornerBoxes_{};  // X0 Y0 X1 Y1
  QPushButton* okButton_ = nullptr;
  TFloorRectangle offered_;
  bool edited_ = false;
};

}  // namespace vantu
