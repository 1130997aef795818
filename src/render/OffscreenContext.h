#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vantu {

// An OpenGL context that needs no window system and no display: Mesa's surfaceless EGL
// platform (the display's EGL when there is one) with an off-screen buffer of a fixed size,
// current from construction to destruction.
class TOffscreenContext {
public:
  // Throws EVideoError, saying what is missing, when no OpenGL can be had.
  TOffscreenContext(int Width, int Height);
  ~TOffscreenContext();
  TOffscreenContext(const TOffscreenContext&) = delete;
  TOffscreenContext& operator=(const TOffscreenContext&) = delete;

  // The pixels drawn so far as 8-bit RGBA, bottom row first, as OpenGL keeps them.
  const std::vector<std::uint8_t>& ReadPixels();
  int Width() const { return width_; }
  int Height() const { return height_; }

private:
  struct TEgl;
  std::unique_ptr<TEgl> egl_;
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace vantu
