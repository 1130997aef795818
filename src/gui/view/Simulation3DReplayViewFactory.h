#pragma once

#include <memory>

#include "gui/ReplayView.h"

class QWidget;

namespace vantu {

class TLirraEvolutionForm;

// The evolution window's 3-D replay view on its panel, reading the window's "Record AVI" and
// "Show HUD text" items and its run's time step.
std::unique_ptr<TReplayView> MakeSimulation3DReplayView(TLirraEvolutionForm& form, QWidget& panel);

}  // namespace vantu
