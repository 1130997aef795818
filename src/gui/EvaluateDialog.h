#pragma once

#include <QDialog>
#include <array>

#include "arena/ObjectFootprint.h"

class QDoubleSpinBox;
class QSpinBox;

namespace vantu {

// Asks how a best robot is to be judged: the number of trials and the rectangle of the floor
// its starts are drawn in, offered as the arena's floor.
class TEvaluateDialog : public QDialog {
public:
  TEvaluateDialog(const TFloorRectangle& floor, QWidget* parent = nullptr);

  int Trials() const;
  TFloorRectangle StartArea() const;

  // Refuses an area whose corners are not below and left of each other.
  void accept() override;

private:
  QSpinBox* trialsBox_;
  std::array<QDoubleSpinBox*, 4> cornerBoxes_{};  // X0 Y0 X1 Y1
};

}  // namespace vantu
