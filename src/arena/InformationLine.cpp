/*
 * Turns one raw line into words and flags. Classify() looks only at Words, so splitting comes
 * first, and it never resets IsEnd: call Clear() before reusing an object for another line.
 */
#include "arena/InformationLine.h"

namespace vantu {

void TInformationLine::Parse() {
  split();
  Classify();
}

void TInformationLine::split() {
  Words.clear();
  const std::string blank = " ";
  if (Text.size() < 2) {
    Words.push_back(blank);
    return;
  }
  std::size_t i = 0;
  while (i < Text.size()) {
    if (Text[i] == ' ') {
      ++i;
      continue;
    }
    if (Text[i] == '#') break;
    const std::size_t end = Text.find_first_of(" :", i);
    const std::size_t stop = end == std::string::npos ? Text.size() : end;
    Words.push_back(Text.substr(i, stop - i));
    i = stop;
    if (i < Text.size() && Text[i] == ':') ++i;
  }
  // The loop stops at once on such a line, so the whole comment becomes its single word.
  if (Text.front() == '#') Words.push_back(Text);
  if (Words.empty()) Words.push_back(blank);
}

void TInformationLine::Classify() {
  if (Words.empty()) return;
  const std::string& first = Words.front();
  // "object A: TWall" splits into "object", "A" and "TWall", which puts the type at index 2.
  if (first == "object" || first == "Object") {
    // A header without a type word is still a header; the reader reports it.
    IsAmbience = Words.size() > 2 && Words[2] == "TAmbience";
    IsArenaObject = !IsAmbience;
  } else if (first == "end" || first == "End") {
    IsEnd = true;
  }
}

void TInformationLine::Clear() {
  Text.clear();
  Words.clear();
  IsAmbience = false;
  IsArenaObject = false;
  IsEnd = false;
}

}  // namespace vantu
