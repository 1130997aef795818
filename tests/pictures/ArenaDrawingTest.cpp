#include "pictures/ArenaDrawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "arena/Arena.h"
#include "pictures/OffscreenGui.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

// A 4 m by 4 m floor, a tall blue wall across its middle at y = 2 (0.2 m thick), a wall too
// low to be cut and a beacon.
constexpr const char* smallArena = R"(object Ground: TFloor
  Position = 2.0 2.0 0.0
  RGBColor = 200 200 100
  Length = 4.0
  Width = 4.0
end
object Tall: TWall
  Position = 0.0 2.0 0.0
  Height = 2.5
  RGBColor = 0 0 255
  Length = 4.0
end
object Low: TWall
  Position = 0.0 3.0 0.0
  Height = 0.1
  RGBColor = 0 0 255
  Length = 4.0
end
object Light: TIRBeacon
  Position = 3.0 1.0 0.0
  BeaconID = 7
end
)";

class ArenaDrawingTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureGuiForPainting();
    arena = TArena::LoadFromFile(folder.Write("arena.txt", smallArena).string());
  }

  TempDirectory folder;
  std::unique_ptr<TArena> arena;
};

TEST(ArenaPictureMappingTest, KeepsTheScaleCentresTheArenaAndPutsNorthUp) {
  const TArenaPictureMapping mapping(QRectF(0, 0, 4, 2), QRectF(0, 0, 200, 200));
  EXPECT_DOUBLE_EQ(mapping.PixelsPerMetre(), 50.0);
  EXPECT_EQ(mapping.ToPicture(2, 1), QPointF(100, 100));
  EXPECT_EQ(mapping.ToPicture(0, 0), QPointF(0, 150));
  EXPECT_EQ(mapping.ToPicture(4, 2), QPointF(200, 50));
}

TEST_F(ArenaDrawingTest, ExtentHoldsFloorsCutFacesAndBeaconsButNotWhatIsBelowTheCut) {
  EXPECT_EQ(ArenaExtent(*arena, 0.3), QRectF(0, 0, 4, 4));

  const auto bare =
      TArena::LoadFromFile(folder.Write("bare.txt", "object B: TIRBeacon\nend\n").string());
  const QRectF aroundOnePoint = ArenaExtent(*bare, 0.3);
  EXPECT_GT(aroundOnePoint.width(), 0);
  EXPECT_GT(aroundOnePoint.height(), 0);
  EXPECT_TRUE(aroundOnePoint.contains(0, 0));
}

TEST_F(ArenaDrawingTest, DrawsFloorWallsAtTheCutHeightAndBeacons) {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  const TArenaPictureMapping mapping(ArenaExtent(*arena, 0.3), image.rect());
  {
    QPainter painter(&image);
    DrawArena(painter, *arena, 0.3, mapping);
  }
  const auto pixelAt = [&](double x, double y) {
    return QColor(image.pixel(mapping.ToPicture(x, y).toPoint()));
  };
  const QColor floor = pixelAt(1.0, 0.5);
  EXPECT_GT(floor.red(), 200);
  EXPECT_LT(floor.blue(), 150);

  const QColor wallFace = pixelAt(1.0, 2.1);
  EXPECT_GT(wallFace.blue(), wallFace.red() + 30);
  EXPECT_LT(wallFace.value(), 150);

  EXPECT_EQ(pixelAt(1.0, 2.9), floor) << "the low wall lies below the cut";
  EXPECT_EQ(pixelAt(1.0, 3.1), floor);

  const QColor beacon = pixelAt(3.0, 1.0);
  EXPECT_GT(beacon.red(), 150);
  EXPECT_LT(beacon.green(), 100);
}

}  // namespace
}  // namespace vantu
