#include "render/AviRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "VideoProbe.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

// A picture whose top half is red and bottom half blue, so a flipped video shows.
std::vector<std::uint8_t> RedOverBlue(int width, int height) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      const bool top = y < height / 2;
      pixel[0] = top ? 220 : 20;
      pixel[2] = top ? 20 : 220;
      pixel[3] = 255;
    }
  }
  return rgba;
}

struct CodecCase {
  TVideoCodec Codec;
  const char* CodecName;
  int Width, Height;            // the picture
  int FrameWidth, FrameHeight;  // the video
};

class AviRecorderCodecTest : public testing::TestWithParam<CodecCase> {};

TEST_P(AviRecorderCodecTest, WritesEveryFrameAtTwentyFivePerSecondRightWayUp) {
  const CodecCase c = GetParam();
  TempDirectory directory;
  const std::string file = (directory.Path() / "replay.avi").string();
  const std::vector<std::uint8_t> picture = RedOverBlue(c.Width, c.Height);

  TAviRecorder recorder;
  recorder.Open(file, c.Codec, c.Width, c.Height, 25);
  EXPECT_TRUE(recorder.Recording());
  for (int i = 0; i < 7; ++i) recorder.AddFrame(picture.data(), c.Width, c.Height, c.Width * 4);
  recorder.Close();
  EXPECT_FALSE(recorder.Recording());

  const TVideoProbe probe = ProbeVideo(file);
  EXPECT_EQ(probe.CodecName, c.CodecName);
  EXPECT_EQ(probe.Width, c.FrameWidth);
  EXPECT_EQ(probe.Height, c.FrameHeight);
  EXPECT_EQ(probe.FrameRate, "25/1");
  EXPECT_EQ(probe.Frames, 7);

  const std::vector<std::uint8_t> rgb = FirstFrameRgb(file);
  ASSERT_EQ(rgb.size(), static_cast<std::size_t>(c.FrameWidth) * c.FrameHeight * 3);
  const auto pixel = [&](int x, int y) {
    return &rgb[(static_cast<std::size_t>(y) * c.FrameWidth + x) * 3];
  };
  const std::uint8_t* top = pixel(c.FrameWidth / 2, c.FrameHeight / 4);
  const std::uint8_t* bottom = pixel(c.FrameWidth / 2, c.FrameHeight * 3 / 4);
  EXPECT_GT(top[0], 180);
  EXPECT_LT(top[2], 60);
  EXPECT_LT(bottom[0], 60);
  EXPECT_GT(bottom[2], 180);
}

INSTANTIATE_TEST_SUITE_P(
    Codecs, AviRecorderCodecTest,
    testing::Values(CodecCase{TVideoCodec::MotionJpeg, "mjpeg", 64, 48, 64, 48},
                    CodecCase{TVideoCodec::Mpeg4, "mpeg4", 65, 49, 64, 48},
                    CodecCase{TVideoCodec::Uncompressed, "rawvideo", 65, 49, 65, 49}));

TEST(AviRecorderTest, RefusesWhatCannotBeRecorded) {
  TempDirectory directory;
  TAviRecorder recorder;
  EXPECT_THROW(recorder.Open((directory.Path() / "no/such/folder/x.avi").string(),
                             TVideoCodec::MotionJpeg, 64, 48, 25),
               EVideoError);
  EXPECT_THROW(
      recorder.Open((directory.Path() / "empty.avi").string(), TVideoCodec::MotionJpeg, 1, 1, 25),
      EVideoError);
  EXPECT_FALSE(recorder.Recording());

  const std::vector<std::uint8_t> small = RedOverBlue(32, 24);
  EXPECT_THROW(recorder.AddFrame(small.data(), 32, 24, 32 * 4), EVideoError);
  recorder.Open((directory.Path() / "x.avi").string(), TVideoCodec::MotionJpeg, 64, 48, 25);
  EXPECT_THROW(recorder.AddFrame(small.data(), 32, 24, 32 * 4), EVideoError);
  recorder.Close();
  recorder.Close();
}

// A video carries its name only once it is whole: one given up leaves no file at all.
TEST(AviRecorderTest, AVideoIsNamedOnlyWhenClosedAndNothingIsLeftOfOneGivenUp) {
  TempDirectory directory;
  const std::vector<std::uint8_t> picture = RedOverBlue(64, 48);
  const std::filesystem::path given = directory.Path() / "given-up.avi";
  {
    TAviRecorder recorder;
    recorder.Open(given.string(), TVideoCodec::MotionJpeg, 64, 48, 25);
    recorder.AddFrame(picture.data(), 64, 48, 64 * 4);
    EXPECT_FALSE(std::filesystem::exists(given));
  }
  EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));

  TAviRecorder recorder;
  const std::filesystem::path kept = directory.Path() / "kept.avi";
  recorder.Open(kept.string(), TVideoCodec::MotionJpeg, 64, 48, 25);
  recorder.AddFrame(picture.data(), 64, 48, 64 * 4);
  recorder.Close();
  EXPECT_EQ(
      std::vector<std::filesystem::path>(std::filesystem::directory_iterator(directory.Path()), {}),
      std::vector<std::filesystem::path>{kept});
}

}  // namespace
}  // namespace vantu
