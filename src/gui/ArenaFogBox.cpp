#include "gui/ArenaFogBox.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSignalBlocker>

namespace vantu {
namespace {

// The name of the block a fogless arena gets when its fog is turned on.
constexpr const char* NewAmbienceName = "Ambience";

}  // namespace

TArenaFogBox::TArenaFogBox(QWidget* parent) : QGroupBox("Ambience", parent) {
  setObjectName("FogBox");
  fog_ = new QCheckBox("Fog");
  fog_->setObjectName("FogCheck");
  start_ = distanceBox("FogStart");
  end_ = distanceBox("FogEnd");
  connect(fog_, &QCheckBox::toggled, this,
          [this](bool on) { ask([on](TAmbience& ambience) { ambience.Fog = on; }); });
  connect(start_, &QDoubleSpinBox::valueChanged, this, [this](double value) {
    ask([value](TAmbience& ambience) { ambience.FogStart = value; });
  });
  connect(end_, &QDoubleSpinBox::valueChanged, this,
          [this](double value) { ask([value](TAmbience& ambience) { ambience.FogEnd = value; }); });
  auto* form = new QFormLayout(this);
  form->addRow(fog_);
  form->addRow("Start:", start_);
  form->addRow("End:", end_);
  Show(nullptr);
}

QDoubleSpinBox* TArenaFogBox::distanceBox(const char* name) {
  auto* box = new QDoubleSpinBox;
  box->setObjectName(name);
  // Three decimals, as the arena file holds them.
  box->setDecimals(3);
  box->setRange(-1e6, 1e6);
  box->setSingleStep(0.5);
  // A typed distance counts when it is complete, not at every key.
  box->setKeyboardTracking(false);
  return box;
}

void TArenaFogBox::Show(const TAmbience* Ambience) {
  shown_ = Ambience ? std::optional<TAmbience>(*Ambience) : std::nullopt;
  const QSignalBlocker quietFog(fog_);
  const QSignalBlocker quietStart(start_);
  const QSignalBlocker quietEnd(end_);
  fog_->setChecked(shown_ && shown_->Fog);
  start_->setValue(shown_ ? shown_->FogStart : NewFogStart);
  end_->setValue(shown_ ? shown_->FogEnd : NewFogEnd);
  start_->setEnabled(fog_->isChecked());
  end_->setEnabled(fog_->isChecked());
}

void TArenaFogBox::ask(const std::function<void(TAmbience&)>& change) {
  TAmbience wanted;
  if (shown_) {
    wanted = *shown_;
  } else {
    wanted.Name = NewAmbienceName;
    wanted.FogStart = NewFogStart;
    wanted.FogEnd = NewFogEnd;
  }
  change(wanted);
  if (Changed) Changed(wanted);
}

}  // namespace vantu
