#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/InformationLine.h"

namespace vantu {
namespace {

struct TLineCase {
  std::string text;
  std::vector<std::string> words;
  bool isAmbience;
  bool isArenaObject;
  bool isEnd;
};

TEST(InformationLineTest, SplitsAndClassifies) {
  const TLineCase cases[] = {
      {"object Wall1: TWall", {"object", "Wall1", "TWall"}, false, true, false},
      {"Object Fog: TAmbience", {"Object", "Fog", "TAmbience"}, true, false, false},
      {"object Wall1 : TWall", {"object", "Wall1", "", "TWall"}, false, true, false},
      {"object : TWall", {"object", "", "TWall"}, false, true, false},
      {"OBJECT Wall1: TWall", {"OBJECT", "Wall1", "TWall"}, false, false, false},
      {"  Position = 1.000 2.000 3.000",
       {"Position", "=", "1.000", "2.000", "3.000"},
       false,
       false,
       false},
      {"  Height: 2.5", {"Height", "2.5"}, false, false, false},
      {"a:b:c", {"a", "b", "c"}, false, false, false},
      {"\tHeight = 1", {"\tHeight", "=", "1"}, false, false, false},
      {"  Height = 1 # a comment", {"Height", "=", "1"}, false, false, false},
      {"  Name = a#b", {"Name", "=", "a#b"}, false, false, false},
      {"#  Texture = x.bmp", {"#  Texture = x.bmp"}, false, false, false},
      {"end", {"end"}, false, false, true},
      {"End", {"End"}, false, false, true},
      {"END", {"END"}, false, false, false},
      {"", {" "}, false, false, false},
      {"x", {" "}, false, false, false},
      {"     ", {" "}, false, false, false},
      {"   # only a comment", {" "}, false, false, false},
      {"object", {"object"}, false, true, false},
  };
  TInformationLine line;
  for (const TLineCase& c : cases) {
    line.Clear();
    line.SetText(c.text);
    line.Parse();
    EXPECT_EQ(line.Text, c.text);
    EXPECT_EQ(line.Words, c.words) << '"' << c.text << '"';
    EXPECT_EQ(line.IsAmbience, c.isAmbience) << c.text;
    EXPECT_EQ(line.IsArenaObject, c.isArenaObject) << c.text;
    EXPECT_EQ(line.IsEnd, c.isEnd) << c.text;
  }
}

TEST(InformationLineTest, ClearResetsFlagsWordsAndText) {
  TInformationLine line;
  line.SetText("end");
  line.Parse();
  line.Clear();
  EXPECT_TRUE(line.Text.empty());
  EXPECT_TRUE(line.Words.empty());
  EXPECT_FALSE(line.IsEnd);
}

}  // namespace
}  // namespace vantu
