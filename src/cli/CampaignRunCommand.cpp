#include "cli/CampaignRunCommand.h"

#include <numeric>
#include <optional>

#include "cli/CampaignProgress.h"
#include "cli/CampaignRunner.h"
#include "cli/CommandErrors.h"
#include "study/CampaignCheck.h"
#include "study/CampaignFolder.h"
#include "study/FolderLock.h"
#include "study/RunFolderState.h"
#include "study/SideBySide.h"

namespace vantu {

namespace {

std::vector<TEvolveAction> CampaignActions(const TCampaign& campaign) {
  try {
    return ParseEvolveActions(campaign.Actions);
  } catch (const ECommandError& error) {
    throw ECampaignError(CampaignPlace(campaign, campaign.ActionsLine) +
                         "actions: " + error.what());
  }
}

int GenerationsOf(const std::vector<TEvolveAction>& actions) {
  return std::accumulate(actions.begin(), actions.end(), 0,
                         [](int sum, const TEvolveAction& a) { return sum + a.Generations; });
}

std::filesystem::path OutputFolder(const TCampaignRunOptions& options) {
  if (!options.Output.empty()) return options.Output;
  return std::filesystem::path(options.File).stem();
}

// A run still to do, with the generations its folder holds already.
struct TRunToDo {
  TCampaignRun Run;
  int Generations = 0;
};

// The runs neither done nor another process's, in order; done counts those done.
std::vector<TRunToDo> RunsToDo(const std::vector<TCampaignRun>& runs, int& done) {
  std::vector<TRunToDo> toDo;
  for (const TCampaignRun& run : runs) {
    const TRunFolderState state = RunFolderStateOf(run.Folder);
    if (state.Progress == TRunProgress::Done) {
      ++done;
    } else if (!IsFolderLocked(run.Folder)) {
      toDo.push_back({run, state.Generations});
    }
  }
  return toDo;
}

std::string OutcomeText(const TRunResult& result, const TCampaignRun& run) {
  switch (result.Outcome) {
    case TRunOutcome::Done:
      return "done";
    case TRunOutcome::Stopped:
      return "stopped, the generations evaluated are kept";
    case TRunOutcome::Busy:
      return result.Message;
    case TRunOutcome::Failed:
      break;
  }
  return "failed in " + run.Folder.string() + ": " + result.Message;
}

// Throws what kept runs left from being done, if anything did: a failure before a stop.
void ReportUnfinished(const std::vector<std::optional<TRunResult>>& results, std::size_t runs) {
  std::size_t failed = 0;
  std::size_t unfinished = runs - results.size();  // another process's
  for (const std::optional<TRunResult>& result : results) {
    if (!result || result->Outcome != TRunOutcome::Done) ++unfinished;
    if (result && result->Outcome == TRunOutcome::Failed) ++failed;
  }
  if (failed > 0) {
    throw ECommandError(std::to_string(failed) + " run(s) failed, as said above; " +
                        std::to_string(unfinished) + " of the " + std::to_string(runs) +
                        " runs left are not done");
  }
  if (unfinished > 0) {
    throw ECommandIncomplete(std::to_string(unfinished) + " of the " + std::to_string(runs) +
                             " runs left are not done (stopped, or another process's); the same "
                             "command again takes them up");
  }
}

std::string CampaignTitle(const TCampaign& campaign) {
  return campaign.Name.empty() ? campaign.File.stem().string() : campaign.Name;
}

void RunCampaign(const TCampaignRunOptions& options, std::ostream& out, std::ostream& err) {
  const TCampaign campaign = ReadCampaignFile(options.File);
  const std::vector<TEvolveAction> actions = CampaignActions(campaign);
  const TShard shard = options.Shard.empty() ? TShard() : ParseShard(options.Shard);
  CheckCampaignRuns(campaign);
  const std::filesystem::path output = OutputFolder(options);
  TakeUpCampaignFolder(campaign, output);

  const std::vector<TCampaignRun> runs = ShareOf(CampaignRuns(campaign, output), shard);
  int done = 0;
  const std::vector<TRunToDo> toDo = RunsToDo(runs, done);
  TCampaignProgress progress(err, options.ProgressOnTerminal, static_cast<int>(runs.size()), done,
                             GenerationsOf(actions));
  for (const TRunToDo& run : toDo) progress.Pending(run.Run.Label(), run.Generations);
  progress.Say("Campaign " + CampaignTitle(campaign) + ": " + std::to_string(runs.size()) +
               " runs, " + std::to_string(done) + " done before, " + std::to_string(toDo.size()) +
               " to do on " + std::to_string(options.Jobs) + " threads");

  std::vector<std::optional<TRunResult>> results(toDo.size());
  RunSideBySide(
      toDo.size(), options.Jobs, [&] { return options.StopRequested().Kind == TStopKind::None; },
      [&](std::size_t i, int threads) {
        const TCampaignRun& run = toDo[i].Run;
        results[i] = CarryOutCampaignRun(run, actions, threads, options.StopRequested, progress);
        progress.Finished(run.Label(), results[i]->Outcome == TRunOutcome::Done,
                          OutcomeText(*results[i], run));
      });
  out << output.lexically_normal().string() << '\n';
  ReportUnfinished(results, runs.size() - static_cast<std::size_t>(done));
}

}  // namespace

int RunCampaignRunCommand(const TCampaignRunOptions& options, std::ostream& out,
                          std::ostream& err) {
  return RunReportingErrors(err, [&] { RunCampaign(options, out, err); });
}

}  // namespace vantu
