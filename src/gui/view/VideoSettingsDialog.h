#pragma once

#include <optional>

#include "gui/view/Simulation3DViewer.h"

class QWidget;

namespace vantu {

// Asks for the video's file, then for its codec (Motion JPEG first); none when the user
// cancels either question.
std::optional<TVideoSettings> AskVideoSettings(QWidget& parent);

}  // namespace vantu
