#pragma once

#include <optional>
#include <string>

#include "render/AviRecorder.h"

namespace vantu {

// The sizes a video can have here, each side in pixels.
inline constexpr int MinimumVideoSide = 16;
inline constexpr int MaximumVideoSide = 4096;
inline constexpr TFrameSize DefaultVideoSize{800, 600};

// "800x600" as a video's width and height; none when the text is not two whole numbers
// joined by 'x' or a side is out of range.
std::optional<TFrameSize> ParseVideoSize(const std::string& text);

}  // namespace vantu
