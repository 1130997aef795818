#include "cli/ReplayFilesCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/EvolveCommand.h"
#include "support/FolderContents.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

// Per-individual streams: the replay of a best robot repeats its rated trial whenever it runs.
TEST(ReplayFilesCommandTest, ReplaysTheBestRobotOfAnyGenerationAsInspectDidAndChangesNoRunFile) {
  const std::string examples = std::string(VANTU_TEST_DATA) + "/../../examples/";
  TempDirectory directory;
  TEvolveOptions options;
  options.Parameters.ArenaFileName = examples + "arenas/TwoRooms.txt";
  options.Parameters.RobotFileName = examples + "robots/Explorer.txt";
  options.Parameters.PopulationSize = "4";
  options.Parameters.MaximumSimulationTime = "10.0";
  options.Parameters.RandomStreams = TRandomStreams::PerIndividual;
  options.Actions = "run:1,inspect,run:2,inspect";
  options.OutputDirectory = directory.Path().string();
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunEvolveCommand(options, out, err), 0) << err.str();
  const std::filesystem::path run = out.str().substr(0, out.str().size() - 1);
  const auto runFiles = FolderContents(run);

  for (const int generation : {1, 3}) {
    TReplayOptions replay;
    replay.RunFolder = run.string();
    replay.Generation = generation;
    replay.Output = (directory.Path() / "replays").string();
    std::ostringstream replayOut;
    std::ostringstream replayErr;
    ASSERT_EQ(RunReplayFilesCommand(replay, replayOut, replayErr), 0) << replayErr.str();
    const std::string folder = "Robot_Gen_" + std::to_string(generation);
    EXPECT_EQ(replayOut.str(), (directory.Path() / "replays" / folder).string() + "\n");
    EXPECT_EQ(FolderContents(directory.Path() / "replays" / folder), FolderContents(run / folder));
  }
  EXPECT_EQ(FolderContents(run), runFiles);

  // Generations the run has not evaluated, or that no run has, are refused by name.
  const std::pair<int, const char*> refused[] = {{4, "No best robot after generation 4"},
                                                 {0, "--generation 0: a generation from 1 on"},
                                                 {-1, "--generation -1: a generation from 1 on"}};
  for (const auto& [generation, message] : refused) {
    TReplayOptions beyond;
    beyond.RunFolder = run.string();
    beyond.Generation = generation;
    std::ostringstream beyondOut;
    std::ostringstream beyondErr;
    EXPECT_EQ(RunReplayFilesCommand(beyond, beyondOut, beyondErr), 1);
    EXPECT_NE(beyondErr.str().find(message), std::string::npos) << beyondErr.str();
  }
}

}  // namespace
}  // namespace vantu
