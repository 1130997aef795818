#include "gui/EvaluateDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>

namespace vantu {

namespace {

QDoubleSpinBox* CornerBox(const char* name, double metres) {
  auto* box = new QDoubleSpinBox;
  box->setObjectName(name);
  box->setRange(-1e6, 1e6);
  box->setDecimals(3);
  box->setSingleStep(0.1);
  box->setSuffix(" m");
  box->setValue(metres);
  return box;
}

}  // namespace

TEvaluateDialog::TEvaluateDialog(const TFloorRectangle& floor, QWidget* parent)
    : QDialog(parent), trialsBox_(new QSpinBox), offered_(floor) {
  setObjectName("EvaluateDialog");
  setWindowTitle("Evaluate the best robot");
  trialsBox_->setObjectName("EvaluateTrialsBox");
  trialsBox_->setRange(1, 100000);
  trialsBox_->setValue(20);
  cornerBoxes_ = {CornerBox("StartAreaX0Box", floor.Left),
                  CornerBox("StartAreaY0Box", floor.Bottom),
                  CornerBox("StartAreaX1Box", floor.Right), CornerBox("StartAreaY1Box", floor.Top)};
  auto* from = new QHBoxLayout;
  from->addWidget(cornerBoxes_[0]);
  from->addWidget(cornerBoxes_[1]);
  auto* to = new QHBoxLayout;
  to->addWidget(cornerBoxes_[2]);
  to->addWidget(cornerBoxes_[3]);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  for (QDoubleSpinBox* corner : cornerBoxes_) {
    connect(corner, &QDoubleSpinBox::valueChanged, this, [this] { CornerChanged(); });
  }
  connect(buttons, &QDialogButtonBox::accepted, this, &TEvaluateDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TEvaluateDialog::reject);
  auto* rows = new QFormLayout(this);
  rows->addRow("Trials:", trialsBox_);
  rows->addRow("Start area from (x, y):", from);
  rows->addRow("to (x, y):", to);
  rows->addRow(buttons);
  ShowWhetherAreaFits();
}

int TEvaluateDialog::Trials() const { return trialsBox_->value(); }

TFloorRectangle TEvaluateDialog::StartArea() const {
  if (!edited_) return offered_;
  TFloorRectangle area;
  area.Add(cornerBoxes_[0]->value(), cornerBoxes_[1]->value());
  area.Add(cornerBoxes_[2]->value(), cornerBoxes_[3]->value());
  return area;
}

void TEvaluateDialog::CornerChanged() {
  edited_ = true;
  ShowWhetherAreaFits();
}

void TEvaluateDialog::ShowWhetherAreaFits() {
  okButton_->setEnabled(cornerBoxes_[0]->value() < cornerBoxes_[2]->value() &&
                        cornerBoxes_[1]->value() < cornerBoxes_[3]->value());
}

}  // namespace vantu
