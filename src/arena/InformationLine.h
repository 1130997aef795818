#pragma once

#include <string>
#include <vector>

namespace vantu {

// Splits and classifies one line of an arena file. Only the space separates words, a colon
// ends a word, and a '#' at the start of a word begins a comment.
class TInformationLine {
public:
  std::string Text;                // the raw line without its terminator
  std::vector<std::string> Words;  // from 0; never empty after Parse()
  bool IsAmbience = false;         // the line opens an ambience block
  bool IsArenaObject = false;      // the line opens an arena object block
  bool IsEnd = false;              // the line closes a block

  void SetText(const std::string& Line) { Text = Line; }
  // Splits Text into Words, then classifies the line.
  void Parse();
  void Classify();
  void Clear();

private:
  void split();
};

}  // namespace vantu
