#include "run/ReplayRecord.h"

#include <algorithm>

#include "run/ResultFileReader.h"

namespace vantu {

namespace {

std::string textAfter(const std::string& line, const std::string& label) {
  return line.rfind(label, 0) == 0 ? line.substr(label.size()) : std::string();
}

// Behavior lines come first: blanks by depth, the utility function, a blank and the name.
void readRobotData(const TResultFileLines& file, TReplayRecord& record) {
  const std::vector<std::string>& lines = file.Lines();
  std::size_t i = 0;
  for (; i < lines.size() && lines[i].rfind("Generation: ", 0) != 0; ++i) {
    const std::vector<std::string> words = SplitWords(lines[i]);
    if (words.empty()) throw file.ErrorAt(i, "a behavior line without a name");
    record.Behaviors.push_back(
        {words.back(), static_cast<int>(lines[i].find_first_not_of(' ')), true});
  }
  if (record.Behaviors.empty() || i == lines.size()) {
    throw file.Error("behavior lines followed by \"Generation: \" expected");
  }
  for (std::size_t b = 0; b + 1 < record.Behaviors.size(); ++b) {
    record.Behaviors[b].IsLeaf = record.Behaviors[b + 1].Indent <= record.Behaviors[b].Indent;
  }
  for (; i < lines.size(); ++i) {
    if (lines[i].rfind("Generation: ", 0) == 0)
      record.Generation = textAfter(lines[i], "Generation: ");
    if (lines[i].rfind("Termination event: ", 0) == 0) {
      record.Termination = textAfter(lines[i], "Termination event: ");
    }
  }
}

// The numbers of every step line after the header, up to the closing blank line.
std::vector<std::vector<double>> readSteps(const TResultFileLines& file, const std::string& header,
                                           std::size_t numbersPerLine) {
  const std::vector<std::string>& lines = file.Lines();
  if (lines.empty() || lines[0] != header) throw file.Error("\"" + header + "\" expected first");
  std::vector<std::vector<double>> steps;
  for (std::size_t i = 1; i < lines.size() && !IsBlankLine(lines[i]); ++i) {
    steps.push_back(file.Numbers(i));
    if (steps.back().size() != numbersPerLine) {
      throw file.ErrorAt(i, std::to_string(numbersPerLine) + " numbers expected");
    }
  }
  return steps;
}

void checkOneLinePerStep(const TResultFileLines& file, std::size_t lines, std::size_t steps) {
  if (lines != steps) throw file.Error("not one line for every line of the coordinates file");
}

// A folder without its battery file still shows the path and the behaviors.
bool hasResultFile(const std::filesystem::path& folder, const std::string& prefix) {
  try {
    FindResultFile(folder, prefix);
    return true;
  } catch (const EResultFileError&) {
    return false;
  }
}

}  // namespace

TReplayRecord ReadReplayFolder(const std::filesystem::path& Folder) {
  TReplayRecord record;
  readRobotData(TResultFileLines(FindResultFile(Folder, "Robot_Data_Gen")), record);

  const TResultFileLines coordinates(FindResultFile(Folder, "RobotCoordinates_Gen"));
  for (const std::vector<double>& n : readSteps(coordinates, "Position and angle", 4)) {
    record.Poses.push_back({n[0], n[1], n[2], n[3]});
  }

  const TResultFileLines utilities(FindResultFile(Folder, "UtilityValues_Gen"));
  record.Utilities.reserve(record.Poses.size() * record.Behaviors.size());
  for (std::vector<double>& n :
       readSteps(utilities, "Utility functions:", record.Behaviors.size() + 1)) {
    n.erase(n.begin());
    record.ActiveBehaviors.push_back(ActiveLeaf(record.Behaviors, n));
    record.Utilities.insert(record.Utilities.end(), n.begin(), n.end());
  }
  checkOneLinePerStep(utilities, record.ActiveBehaviors.size(), record.Poses.size());

  if (hasResultFile(Folder, "RobotBatteryLevel_Gen")) {
    const TResultFileLines battery(FindResultFile(Folder, "RobotBatteryLevel_Gen"));
    for (const std::vector<double>& n : readSteps(battery, "Battery level", 2)) {
      record.BatteryLevels.push_back(n[1]);
    }
    checkOneLinePerStep(battery, record.BatteryLevels.size(), record.Poses.size());
  }
  return record;
}

int ActiveLeaf(const std::vector<TReplayBehavior>& Behaviors,
               const std::vector<double>& Utilities) {
  const int count = static_cast<int>(std::min(Behaviors.size(), Utilities.size()));
  int chosen = -1;
  int begin = 0;
  int end = count;
  while (begin < end) {
    // The siblings are the shallowest behaviors of the range; the deeper ones are their children.
    int siblingIndent = Behaviors[begin].Indent;
    for (int i = begin; i < end; ++i) siblingIndent = std::min(siblingIndent, Behaviors[i].Indent);
    chosen = -1;
    for (int i = begin; i < end; ++i) {
      if (Behaviors[i].Indent != siblingIndent) continue;
      if (chosen < 0 || Utilities[i] > Utilities[chosen]) chosen = i;
    }
    begin = chosen + 1;
    end = begin;
    while (end < count && Behaviors[end].Indent > siblingIndent) ++end;
  }
  return chosen;
}

}  // namespace vantu
