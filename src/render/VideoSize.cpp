#include "render/VideoSize.h"

#include <charconv>
#include <string_view>

namespace vantu {

std::optional<TFrameSize> ParseVideoSize(const std::string& text) {
  const auto side = [](std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    return whole && value >= MinimumVideoSide && value <= MaximumVideoSide ? value : 0;
  };
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const TFrameSize size{side(std::string_view(text).substr(0, x)),
                        side(std::string_view(text).substr(x + 1))};
  if (size.Width == 0 || size.Height == 0) return std::nullopt;
  return size;
}

}  // namespace vantu
