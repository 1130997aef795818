#include "cli/CampaignStatusCommand.h"

#include <array>
#include <map>

#include "cli/CommandErrors.h"
#include "study/CampaignFolder.h"
#include "study/CampaignRuns.h"
#include "study/FolderLock.h"
#include "study/RunFolderState.h"

namespace vantu {

namespace {

enum TColumn { Done, Running, Interrupted, Left };
constexpr std::array<const char*, 4> columnNames{"done", "running", "interrupted", "left"};
using TCounts = std::array<int, 4>;

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text + ' ';
}

TColumn ColumnOf(const TCampaignRun& run, const TRunFolderState& state) {
  if (IsFolderLocked(run.Folder)) return Running;
  if (state.Progress == TRunProgress::Done) return Done;
  return state.Progress == TRunProgress::Interrupted ? Interrupted : Left;
}

void PrintRow(const std::string& name, const TCounts& counts, std::size_t width,
              std::ostream& out) {
  out << Padded(name, width);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    out << Padded(std::to_string(counts[i]), std::string(columnNames[i]).size());
  }
  out << '\n';
}

void PrintStatus(const std::filesystem::path& folder, std::ostream& out) {
  const std::filesystem::path copy = CampaignCopy(folder);
  if (!std::filesystem::exists(copy)) {
    throw ECommandError(folder.string() + " holds no campaign.toml: not a campaign's folder");
  }
  const TCampaign campaign = ReadCampaignFile(copy, folder);
  std::map<std::string, TCounts> counts;
  TCounts total{};
  std::vector<std::string> details;
  for (const TCampaignRun& run : CampaignRuns(campaign, folder)) {
    const TRunFolderState state = RunFolderStateOf(run.Folder);
    const TColumn column = ColumnOf(run, state);
    ++counts[run.Condition->Name][column];
    ++total[column];
    if (column == Running || column == Interrupted) {
      const std::string where =
          state.RunFolder.empty() ? "" : " (" + state.RunFolder.string() + ")";
      details.push_back(run.Label() + ": " + columnNames[column] + " after generation " +
                        std::to_string(state.Generations) + where);
    }
  }
  std::size_t width = std::string("condition").size();
  for (const TCondition& condition : campaign.Conditions) {
    width = std::max(width, condition.Name.size());
  }
  out << Padded("condition", width);
  for (const char* name : columnNames) out << name << ' ';
  out << '\n';
  for (const TCondition& condition : campaign.Conditions) {
    PrintRow(condition.Name, counts[condition.Name], width, out);
  }
  PrintRow("all", total, width, out);
  for (const std::string& line : details) out << line << '\n';
}

}  // namespace

int RunCampaignStatusCommand(const std::string& folder, std::ostream& out, std::ostream& err) {
  return RunReportingErrors(err, [&] { PrintStatus(folder, out); });
}

}  // namespace vantu
