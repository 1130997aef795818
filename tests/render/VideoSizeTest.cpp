#include "render/VideoSize.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

TEST(VideoSizeTest, ReadsWidthByHeightWithinTheSidesAVideoCanHave) {
  struct Case {
    const char* Text;
    int Width;  // 0: refused
    int Height;
  } cases[] = {
      {"800x600", 800, 600},     {"16x4096", 16, 4096}, {"15x600", 0, 0},  {"800x4097", 0, 0},
      {"800X600", 0, 0},         {"800x", 0, 0},        {"x600", 0, 0},    {"800x600x2", 0, 0},
      {" 800x600", 0, 0},        {"-800x600", 0, 0},    {"8e2x600", 0, 0}, {"", 0, 0},
      {"99999999999x600", 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<TFrameSize> size = ParseVideoSize(c.Text);
    ASSERT_EQ(size.has_value(), c.Width > 0) << c.Text;
    if (!size) continue;
    EXPECT_EQ(size->Width, c.Width) << c.Text;
    EXPECT_EQ(size->Height, c.Height) << c.Text;
  }
}

}  // namespace
}  // namespace vantu
