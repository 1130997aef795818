#pragma once

#include <optional>

#include "gui/view/Simulation3DViewer.h"

class QWidget;

namespace vantu {

// Asks for the video's file, then for its codec (Motion JPEG first), then for its size (as
// `vantu-cli replay --size` takes it, 800x600 unless changed); none when the user cancels a
// question.
std::optional<TVideoSettings> AskVideoSettings(QWidget& parent);

}  // namespace vantu
