#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "arena/Arena.h"
#include "arena/ArenaFileError.h"
#include "definitions/BoundedLines.h"
#include "foundations/Assertion.h"
#include "foundations/AtomicFile.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

namespace fs = std::filesystem;

const std::string sampleFile = std::string(VANTU_TEST_DATA) + "/arena/every_type.txt";

std::vector<std::string> linesOfFile(const fs::path& file) {
  std::ifstream stream(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> writtenObjects(const TArena& arena) {
  std::vector<std::string> lines;
  for (int i = 1; i <= arena.GetNumberOfObjects(); ++i) arena.GetObject(i).WriteToStrings(lines);
  return lines;
}

class TWorkingDirectory {
public:
  explicit TWorkingDirectory(const fs::path& folder) : previous_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~TWorkingDirectory() { fs::current_path(previous_); }
  TWorkingDirectory(const TWorkingDirectory&) = delete;
  TWorkingDirectory& operator=(const TWorkingDirectory&) = delete;

private:
  fs::path previous_;
};

class ArenaFileTest : public ::testing::Test {
protected:
  fs::path write(const std::string& name, const std::string& content) {
    return folder_.Write(name, content);
  }

  std::unique_ptr<TArena> load(const std::string& content) {
    return TArena::LoadFromFile(write("arena.txt", content).string());
  }

  TempDirectory folder_;
};

TEST(ArenaTest, LoadsEveryObjectTypeWithItsMembersAndFaces) {
  const auto arena = TArena::LoadFromFile(sampleFile);
  const char* types[] = {"TFloor",   "TSlab",      "TWall",      "TCornerWall", "TTeeWall",
                         "TDoorWay", "TBookShelf", "TGridShelf", "TIRBeacon"};
  const int faces[] = {0, 6, 6, 10, 12, 20, 6, 6, 0};
  ASSERT_EQ(arena->GetNumberOfObjects(), 9);
  for (int i = 1; i <= 9; ++i) {
    EXPECT_STREQ(arena->GetObject(i).TypeName(), types[i - 1]);
    EXPECT_EQ(arena->GetObject(i).Shapes.Count(), faces[i - 1]) << types[i - 1];
  }
  EXPECT_EQ(arena->GetObject(3).Name, "Wall1");
  EXPECT_EQ(arena->GetObject(2).Velocity.Elements(3), 0.3);
  EXPECT_EQ(arena->GetObject(2).RGBColor.Elements(2), 20);
  EXPECT_TRUE(arena->GetObject(2).Texture.empty());  // names a missing file
  const auto& beacon = dynamic_cast<const TIRBeacon&>(arena->GetObject(9));
  EXPECT_EQ(beacon.BeaconID, 7);
  EXPECT_TRUE(beacon.Active);

  const TAmbience* ambience = arena->Ambience();
  ASSERT_NE(ambience, nullptr);
  EXPECT_EQ(ambience->Name, "Fog1");
  EXPECT_TRUE(ambience->Fog);
  EXPECT_EQ(ambience->FogColor, 0xFFFF00);
  EXPECT_EQ(ambience->FogStart, 2.5);
  EXPECT_EQ(ambience->FogEnd, 12.75);
  EXPECT_THROW(arena->GetObject(10), EAssertionFailed);
}

TEST_F(ArenaFileTest, WrittenArenaReadsBackToTheSameMembers) {
  const auto arena = TArena::LoadFromFile(sampleFile);
  const std::vector<std::string> lines = writtenObjects(*arena);

  // Every member of the sample differs from its default, so each one is read and written.
  std::vector<std::string> sampleBlocks;
  bool inBlocks = false;
  for (const std::string& line : linesOfFile(sampleFile)) {
    inBlocks = inBlocks || line == "object Floor1: TFloor";
    if (inBlocks && !line.empty()) sampleBlocks.push_back(line);
  }
  EXPECT_EQ(lines, sampleBlocks);

  std::ostringstream text;
  for (const std::string& line : lines) text << line << '\n';
  EXPECT_EQ(writtenObjects(*load(text.str())), lines);
}

std::vector<std::string> writtenArena(const TArena& arena) {
  std::vector<std::string> lines;
  arena.WriteToStrings(lines);
  return lines;
}

TEST_F(ArenaFileTest, TheAmbienceIsWrittenBeforeTheObjectsAndReadsBackTheSame) {
  struct TCase {
    const char* Block;
    std::vector<std::string> Written;
  } cases[] = {
      {"object Haze: TAmbience\n  Fog = True\n  FogColor = 9 9 9\n  FogStart = 1.5\n"
       "  FogEnd = 7.25\nend\n",
       {"object Haze: TAmbience", "  Fog = True", "  FogColor = 0 255 255", "  FogStart = 1.500",
        "  FogEnd = 7.250", "end"}},
      // Without a colour line the fog stays black.
      {"object : TAmbience\n  FogEnd = 3\nend\n",
       {"object : TAmbience", "  Fog = False", "  FogStart = 0.000", "  FogEnd = 3.000", "end"}},
      {"", {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Block);
    const auto arena = load(std::string(c.Block) + "object B: TIRBeacon\nend\n");
    std::vector<std::string> expected = c.Written;
    const std::vector<std::string> objects = writtenObjects(*arena);
    expected.insert(expected.end(), objects.begin(), objects.end());
    const std::vector<std::string> lines = writtenArena(*arena);
    EXPECT_EQ(lines, expected);

    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const auto copy = load(text);
    ASSERT_EQ(copy->Ambience() != nullptr, arena->Ambience() != nullptr);
    if (const TAmbience* ambience = arena->Ambience()) {
      EXPECT_EQ(copy->Ambience()->Name, ambience->Name);
      EXPECT_EQ(copy->Ambience()->Fog, ambience->Fog);
      EXPECT_EQ(copy->Ambience()->FogColor, ambience->FogColor);
      EXPECT_EQ(copy->Ambience()->FogStart, ambience->FogStart);
      EXPECT_EQ(copy->Ambience()->FogEnd, ambience->FogEnd);
    }
    EXPECT_EQ(writtenArena(*copy), lines);
  }
}

TEST_F(ArenaFileTest, SavedFileReadsBackWithItsTexturesFromAnyWorkingDirectory) {
  write("rooms/wood.bmp", "");
  const auto arena = TArena::LoadFromFile(
      write("rooms/arena.txt", "object W: TWall\n  Texture = wood.bmp\nend\n").string());
  const fs::path saved = folder_.Path() / "rooms" / "saved.txt";
  const fs::path workingDirectory = fs::current_path();
  arena->SaveToFile(saved.string());
  EXPECT_EQ(fs::current_path(), workingDirectory);
  EXPECT_EQ(linesOfFile(saved)[7], "  Texture = wood.bmp");
  const auto copy = TArena::LoadFromFile(saved.string());
  EXPECT_EQ(copy->GetObject(1).Texture, arena->GetObject(1).Texture);

  // A file that cannot be written leaves the old one as it was.
  const fs::path blocked = write("blocked/arena.txt", "old");
  fs::create_directory(PartialFileName(blocked));
  EXPECT_THROW(arena->SaveToFile(blocked.string()), EArenaFileError);
  EXPECT_EQ(linesOfFile(blocked), std::vector<std::string>{"old"});
}

TEST(ArenaTest, RemoveObjectTakesOutOneObjectAndItsRecord) {
  const auto arena = TArena::LoadFromFile(sampleFile);
  const int count = arena->GetNumberOfObjects();
  const std::string second = arena->GetObject(2).Name;
  arena->RemoveObject(1);
  EXPECT_EQ(arena->GetNumberOfObjects(), count - 1);
  EXPECT_EQ(arena->GetObject(1).Name, second);
  EXPECT_EQ(arena->GetInitialProperties(1).Elements(1), arena->GetObject(1).Position.Elements(1));
  EXPECT_THROW(arena->RemoveObject(count), EAssertionFailed);
}

// Taking an object out and putting it back, or putting a copy in its place, leaves the arena
// as it was, records and faces included.
TEST(ArenaTest, ObjectsTakenOutGoBackInTheirPlaceAndCopiesMatchTheirSource) {
  const auto arena = TArena::LoadFromFile(sampleFile);
  const std::vector<std::string> before = writtenObjects(*arena);
  const auto slicesBefore = arena->GetSlices(0.1)->Count();
  const int count = arena->GetNumberOfObjects();
  for (int i = 1; i <= count; ++i) {
    std::unique_ptr<TArenaObject> copy = arena->GetObject(i).Copy();
    EXPECT_EQ(copy->Shapes.Count(), arena->GetObject(i).Shapes.Count()) << i;
    arena->ReplaceObject(i, std::move(copy));
  }
  std::unique_ptr<TArenaObject> second = arena->TakeObject(2);
  arena->InsertObject(count, std::move(second));  // now the last
  second = arena->TakeObject(count);
  arena->InsertObject(2, std::move(second));
  EXPECT_EQ(writtenObjects(*arena), before);
  EXPECT_EQ(arena->GetSlices(0.1)->Count(), slicesBefore);
  EXPECT_EQ(arena->GetInitialProperties(2).Elements(1), arena->GetObject(2).Position.Elements(1));
  EXPECT_THROW(arena->InsertObject(count + 2, arena->GetObject(1).Copy()), EAssertionFailed);
  EXPECT_EQ(arena->GetNumberOfObjects(), count);
  EXPECT_THROW(arena->ReplaceObject(0, arena->GetObject(1).Copy()), EAssertionFailed);
}

struct TErrorCase {
  const char* name;
  const char* content;
  const char* message;
};

TEST_F(ArenaFileTest, FaultsNameTheFileAndTheLine) {
  const TErrorCase cases[] = {
      {"unknown type", "\nobject Box1: TBox\nend\n",
       "line 2: \"TBox\" is not an arena object type"},
      {"space before the colon", "object Wall1 : TWall\nend\n",
       "line 1: \"\" is not an arena object type"},
      {"header without a type", "object Wall1:\nend\n", "line 1: an object header needs a name"},
      {"file ends inside an object block", "object W: TWall\n  Length = 2\n",
       "line 1: the file ends inside the block"},
      {"file ends inside the ambience block", "object A: TAmbience\n  Fog = True\n",
       "line 1: the file ends inside the block"},
      {"too few position values", "object W: TWall\n  Position = 1 2\nend\n",
       "line 2: the key \"Position\" has too few values"},
      {"key without a value", "object W: TWall\n  Height =\nend\n",
       "line 2: the key \"Height\" has too few values"},
      {"colon in place of the equals sign", "object W: TWall\n  Length: 2.5\nend\n",
       "line 2: the key \"Length\" has too few values"},
      {"real that is not a number", "object W: TWall\n  Length = 2,5\nend\n",
       "line 2: '2,5' is not a valid floating point value"},
      {"integer that is not a number", "object W: TWall\n  RGBColor = 1 2 3.5\nend\n",
       "line 2: '3.5' is not a valid integer value"},
      {"integer out of range", "object B: TIRBeacon\n  BeaconID = 99999999999\nend\n",
       "line 2: '99999999999' is not a valid integer value"},
      {"ambience value that is not a number", "object A: TAmbience\n  FogEnd = far\nend\n",
       "line 2: 'far' is not a valid floating point value"},
      {"infinite length", "object W: TWall\n  Length = 1e999\nend\n",
       "line 2: '1e999' is not a valid floating point value"},
  };
  const std::string file = (folder_.Path() / "arena.txt").string();
  const fs::path workingDirectory = fs::current_path();
  for (const TErrorCase& c : cases) {
    try {
      load(c.content);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const EArenaFileError& error) {
      EXPECT_EQ(std::string(error.what()).find(file + ", " + c.message), 0u)
          << c.name << ": " << error.what();
    }
    EXPECT_EQ(fs::current_path(), workingDirectory) << c.name;
  }
}

TEST_F(ArenaFileTest, MissingFileOrDirectoryCannotBeOpened) {
  for (const fs::path& name : {folder_.Path() / "missing.txt", folder_.Path()}) {
    EXPECT_THROW(TArena::LoadFromFile(name.string()), EArenaFileError) << name;
  }
}

TEST_F(ArenaFileTest, LinesThatMatchNothingAreIgnored) {
  const auto arena = load(
      "free text outside any block: ignored\n"
      "object A1: TAmbience\n"
      "  Fog = true\n"
      "  FogColor = 1 2 3\n"
      "end\n"
      "object W1: TWall extra words\n"
      "\tLength = 9\n"
      "  Colour = 1\n"
      "  Unknown\n"
      "  Length = 3 4 5 # comment\n"
      "# Height = 7\n"
      "  object W2: TWall\n"
      "end\n"
      "object : TDoorWay\n"
      "  HasDoor = true\n"
      "End\n");
  ASSERT_EQ(arena->GetNumberOfObjects(), 2);
  const auto& wall = dynamic_cast<const TWall&>(arena->GetObject(1));
  EXPECT_EQ(wall.Name, "");  // the header has more than three words
  EXPECT_EQ(wall.Length, 3);
  EXPECT_EQ(wall.Height, 2.5);
  const auto& door = dynamic_cast<const TDoorWay&>(arena->GetObject(2));
  EXPECT_EQ(door.Name, "");
  EXPECT_FALSE(door.HasDoor);
  EXPECT_FALSE(arena->Ambience()->Fog);
  EXPECT_EQ(arena->Ambience()->FogColor, 0xFFFF00);
}

TEST_F(ArenaFileTest, EmptyFileGivesAnEmptyArena) {
  const auto arena = load("");
  EXPECT_EQ(arena->GetNumberOfObjects(), 0);
  EXPECT_EQ(arena->Ambience(), nullptr);
  EXPECT_EQ(arena->GetSlices(1.0)->Count(), 0);
}

TEST_F(ArenaFileTest, ALineBeyondTheLimitIsRefusedWithItsNumber) {
  const std::string file = (folder_.Path() / "arena.txt").string();
  try {
    load("object W: TWall\n  Length = 2\n" + std::string(MaximumLineLength + 1, '7') + "\nend\n");
    ADD_FAILURE() << "loaded";
  } catch (const EArenaFileError& error) {
    EXPECT_EQ(std::string(error.what()), file + ", line 3: the line is longer than " +
                                             std::to_string(MaximumLineLength) + " characters");
  }
  EXPECT_EQ(
      load(std::string(MaximumLineLength, ' ') + "\nobject W: TWall\nend")->GetNumberOfObjects(),
      1);
}

TEST_F(ArenaFileTest, AFileWithoutObjectBlocksIsWarnedOf) {
  const std::string file = (folder_.Path() / "arena.txt").string();
  EXPECT_EQ(NoObjectsWarning(*load("\x7f"
                                   "ELF\x02\x01\x01 binary\x01garbage\n"),
                             file),
            "Warning: no object block (\"object <name> <type>\" ... \"end\") was found in arena "
            "file \"" +
                file + "\"; the arena is empty");
  EXPECT_EQ(NoObjectsWarning(*load("object W: TWall\nend\n"), file), "");
}

TEST_F(ArenaFileTest, TexturesResolveBesideTheArenaFile) {
  write("textures/brick.bmp", "");
  write("rooms/wood.bmp", "");
  const fs::path file = write("rooms/arena.txt",
                              "object W1: TWall\n  Texture = wood.bmp\nend\n"
                              "object W2: TWall\n  Texture = ../textures/brick.bmp\nend\n"
                              "object W3: TWall\n  Texture = missing.bmp\nend\n"
                              "object W4: TWall\n  Texture = C:\\wood.bmp\nend\n");
  const fs::path workingDirectory = fs::current_path();
  const auto arena = TArena::LoadFromFile(file.string());
  EXPECT_EQ(fs::current_path(), workingDirectory);
  EXPECT_EQ(arena->GetObject(1).Texture, (folder_.Path() / "rooms/wood.bmp").string());
  EXPECT_EQ(arena->GetObject(2).Texture, (folder_.Path() / "textures/brick.bmp").string());
  EXPECT_EQ(arena->GetObject(3).Texture, "");
  EXPECT_EQ(arena->GetObject(4).Texture, "");
}

// Wallpapers were once taken from the working folder alone; they are found beside the arena
// file first, and kept by their full paths, so that a window that changes its working folder
// later, or a save into the arena's folder, still finds them.
TEST_F(ArenaFileTest, WallpapersAreFoundBesideTheArenaFileThenFromTheWorkingFolder) {
  write("rooms/wood.bmp", "");
  write("textures/brick.bmp", "");
  const fs::path file = write("rooms/arena.txt",
                              "object W: TWall\n  WallPaperFront = wood.bmp\n"
                              "  WallPaperBack = textures/brick.bmp\nend\n"
                              "object S: TSlab\n  TopTexture = missing.bmp\nend\n");
  std::unique_ptr<TArena> arena;
  {
    const TWorkingDirectory inFolder(folder_.Path());
    arena = TArena::LoadFromFile(file.string());
  }
  const auto& wall = dynamic_cast<const TWall&>(arena->GetObject(1));
  EXPECT_EQ(wall.WallPaperFront, (folder_.Path() / "rooms/wood.bmp").string());
  EXPECT_EQ(wall.WallPaperBack, (folder_.Path() / "textures/brick.bmp").string());
  EXPECT_EQ(dynamic_cast<const TSlab&>(arena->GetObject(2)).TopTexture, "missing.bmp");

  const fs::path saved = folder_.Path() / "rooms" / "saved.txt";
  arena->SaveToFile(saved.string());
  const auto copy = TArena::LoadFromFile(saved.string());
  const auto& copiedWall = dynamic_cast<const TWall&>(copy->GetObject(1));
  EXPECT_EQ(copiedWall.WallPaperFront, wall.WallPaperFront);
  EXPECT_EQ(copiedWall.WallPaperBack, wall.WallPaperBack);
}

// Existing file names are written relative to the working directory, and read relative to the
// arena file's folder: a file written in the working directory reads back the same.
TEST_F(ArenaFileTest, ExistingFileNamesSurviveARoundTripInTheWorkingDirectory) {
  write("brick.bmp", "");
  write("wood.bmp", "");
  const TWorkingDirectory inFolder(folder_.Path());
  const auto arena = load("object S: TSlab\n  Texture = brick.bmp\n  TopTexture = wood.bmp\nend\n");
  const auto& slab = dynamic_cast<const TSlab&>(arena->GetObject(1));
  EXPECT_EQ(slab.Texture, (folder_.Path() / "brick.bmp").string());
  const std::vector<std::string> lines = writtenObjects(*arena);
  EXPECT_EQ(lines[7], "  Texture = brick.bmp");
  EXPECT_EQ(lines[10], "  TopTexture = wood.bmp");

  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const auto copy = TArena::LoadFromFile(write("copy.txt", text).string());
  const auto& copiedSlab = dynamic_cast<const TSlab&>(copy->GetObject(1));
  EXPECT_EQ(copiedSlab.Texture, slab.Texture);
  EXPECT_EQ(copiedSlab.TopTexture, slab.TopTexture);
}

TEST_F(ArenaFileTest, MissingWallpaperIsReadBackEmptyAndKeepsItsFlag) {
  TWall wall;
  wall.HasWallPaperFront = true;
  wall.WallPaperFront = "missing_front.bmp";
  std::vector<std::string> lines;
  wall.WriteToStrings(lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const auto arena = load(text);
  const auto& read = dynamic_cast<const TWall&>(arena->GetObject(1));
  EXPECT_TRUE(read.HasWallPaperFront);
  EXPECT_EQ(read.WallPaperFront, "");
}

TEST_F(ArenaFileTest, LogHoldsTheWordsOfTopLevelAndObjectLines) {
  const fs::path file = write("arena.txt",
                              "# note\n"
                              "object A: TAmbience\n"
                              "  Fog = True\n"
                              "end\n"
                              "object W: TWall\n"
                              "  Length = 2\n"
                              "end\n");
  std::vector<std::string> log = {"left over"};
  TArena::LoadFromFile(file.string(), &log);
  const std::vector<std::string> expected = {
      "1 # note", "1 object", "2 A", "3 TAmbience", "1 object", "2 W",
      "3 TWall",  "1 Length", "2 =", "3 2",         "1 end",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(ArenaFileTest, SlicesOfAWallAtItsMiddleAndAtItsTop) {
  const auto arena = load("object W: TWall\n  Length = 3\nend\nobject F: TFloor\nend\n");
  arena->GetObject(1).Shapes.Add(std::make_unique<TCylindricalShape>());

  const auto middle = arena->GetSlices(1.0);
  ASSERT_EQ(middle->Count(), 4);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(dynamic_cast<const TPolygonalSlice&>(middle->GetSlice(i)).NumberOfSegments(), 1);
  }
  // The long +y side first, from x = 3 to x = 0.
  const auto& first = dynamic_cast<const TPolygonalSlice&>(middle->GetSlice(1));
  EXPECT_EQ(first.Segment(1, 1), 3);
  EXPECT_EQ(first.Segment(1, 3), 0);

  // Four sides give their top edges, the top face its four edges.
  const auto top = arena->GetSlices(2.5);
  ASSERT_EQ(top->Count(), 5);
  EXPECT_EQ(dynamic_cast<const TPolygonalSlice&>(top->GetSlice(5)).NumberOfSegments(), 4);
  EXPECT_EQ(arena->GetSlices(3.0)->Count(), 0);
}

TEST_F(ArenaFileTest, ResetObjectsRestoresTheStateReadFromTheFile) {
  const auto arena = load(
      "object W: TWall\n  Position = 1 2 3\n  Velocity = 4 5 6\n  Angle = 30\nend\n"
      "object B: TIRBeacon\n  Position = 7 8 9\nend\n");
  TArenaObject& wall = arena->GetObject(1);
  wall.Position.Elements(1) = 100;
  wall.Velocity.Elements(3) = -1;
  wall.Angle = 0;
  arena->GetObject(2).Position.Elements(2) = 0;
  arena->ResetObjects();
  arena->ResetObjects();
  EXPECT_EQ(wall.Position.Elements(1), 1);
  EXPECT_EQ(wall.Velocity.Elements(3), 6);
  EXPECT_EQ(wall.Angle, 30);
  EXPECT_EQ(arena->GetObject(2).Position.Elements(2), 8);
  EXPECT_EQ(arena->GetInitialProperties(1).Elements(7), 30);
}

}  // namespace
}  // namespace vantu
