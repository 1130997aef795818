#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace vantu {

// A video that could not be written; the message says which file and why.
class EVideoError : public std::runtime_error {
public:
  explicit EVideoError(const std::string& message) : std::runtime_error(message) {}
};

enum class TVideoCodec { MotionJpeg, Mpeg4, Uncompressed };

struct TFrameSize {
  int Width = 0;
  int Height = 0;
};

// The frame size a codec accepts for a picture of the given size: the compressed codecs
// halve the colour resolution and need even sides, so a pixel row or column is dropped.
TFrameSize CodecFrameSize(TVideoCodec codec, int width, int height);

// Writes an AVI file frame by frame at a fixed frame rate, under a temporary name in its folder
// until Close has finished it: a video given up or cut short leaves no file of its name.
class TAviRecorder {
public:
  TAviRecorder();
  ~TAviRecorder();
  TAviRecorder(const TAviRecorder&) = delete;
  TAviRecorder& operator=(const TAviRecorder&) = delete;

  // Creates the file; the frame size is CodecFrameSize of width and height. Throws
  // EVideoError when the size is empty or the file cannot be written.
  void Open(const std::string& fileName, TVideoCodec codec, int width, int height,
            int framesPerSecond);
  // Appends one frame from 8-bit RGBA pixels, rows top first, bytesPerLine apart. A
  // picture larger than the frame is cut at its right and bottom edges; a smaller one
  // throws EVideoError.
  void AddFrame(const std::uint8_t* rgba, int width, int height, int bytesPerLine);
  // Finishes the file and gives it its name; nothing happens when none is open. Throws
  // EVideoError naming the file when it cannot be finished whole; nothing of it is left then.
  void Close();
  // Gives the video up: nothing of it is left.
  void Abandon();

  bool Recording() const { return state_ != nullptr; }
  TFrameSize FrameSize() const;
  int FramesWritten() const;

private:
  struct TState;
  std::unique_ptr<TState> state_;
};

}  // namespace vantu
