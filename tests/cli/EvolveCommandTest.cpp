#include "cli/EvolveCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "cli/CommandErrors.h"
#include "cli/EvolveActions.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

using TKind = TEvolveAction::TKind;

TEST(EvolveActionsTest, ParsesRunsAndInspections) {
  const std::vector<TEvolveAction> expected = {
      {TKind::Run, 3}, {TKind::Inspect, 0}, {TKind::Run, 12}, {TKind::Inspect, 0}};
  EXPECT_EQ(ParseEvolveActions("run:3,inspect,run:12,inspect"), expected);
}

TEST(EvolveActionsTest, RefusesWhatCannotBePlayed) {
  for (const char* list : {"", "inspect", "inspect,run:2", "run:0", "run:-1", "run:", "run:2x",
                           "run:2,,inspect", "walk:3", "Run:3"}) {
    EXPECT_THROW(ParseEvolveActions(list), ECommandError) << list;
  }
}

TEvolveOptions SmallEvolution(const std::filesystem::path& output, const std::string& actions) {
  TEvolveOptions options;
  options.Parameters.ArenaFileName = VANTU_TEST_DATA "/run/Room.txt";
  options.Parameters.RobotFileName = VANTU_TEST_DATA "/brain/Robot.txt";
  options.Parameters.PopulationSize = "4";
  options.Parameters.MaximumSimulationTime = "0.5";
  options.Parameters.TimeStep = "0.1";
  options.Actions = actions;
  options.OutputDirectory = output.string();
  return options;
}

TEST(EvolveCommandTest, WritesTheRunAndPrintsItsDirectoryLast) {
  TempDirectory directory;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunEvolveCommand(SmallEvolution(directory.Path(), "run:2,inspect,run:1"), out, err), 0)
      << err.str();
  const std::filesystem::path run = out.str().substr(0, out.str().size() - 1);
  EXPECT_EQ(run.parent_path(), directory.Path());
  const std::string stamp = run.filename().string().substr(4);
  EXPECT_TRUE(std::filesystem::exists(run / ("MaxFitness_" + stamp + ".txt")));
  EXPECT_TRUE(std::filesystem::exists(run / "Robot_Gen_2" / "Robot_Data_Gen2.txt"));
  // Without a terminal: one plain progress line per generation.
  EXPECT_NE(err.str().find("Generation 3: maximum "), std::string::npos) << err.str();
}

TEST(EvolveCommandTest, AStopFinishesTheGenerationInProgressAndWritesTheRunFiles) {
  TempDirectory directory;
  TEvolveOptions options = SmallEvolution(directory.Path(), "run:50,inspect,run:5");
  int questions = 0;
  options.StopRequested = [&questions] { return ++questions > 7; };  // during the second trial
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunEvolveCommand(options, out, err), 0) << err.str();
  const std::filesystem::path run = out.str().substr(0, out.str().size() - 1);
  const std::string stamp = run.filename().string().substr(4);
  std::ifstream maximum(run / ("MaxFitness_" + stamp + ".txt"), std::ios::binary);
  const std::string lines((std::istreambuf_iterator<char>(maximum)), {});
  EXPECT_EQ(lines.substr(0, 2), "1 ");
  EXPECT_EQ(lines.substr(lines.size() - 3), " \r\n") << lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2)
      << "one generation, then the closing line";
  EXPECT_FALSE(std::filesystem::exists(run / "Robot_Gen_1")) << "the remaining actions are skipped";
  EXPECT_NE(err.str().find("Interrupted"), std::string::npos) << err.str();
}

TEST(EvolveCommandTest, JobsAndRandomStreamsReachTheRun) {
  TempDirectory directory;
  TEvolveOptions options = SmallEvolution(directory.Path(), "run:2");
  options.Jobs = 3;
  options.Parameters.RandomStreams = TRandomStreams::PerIndividual;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunEvolveCommand(options, out, err), 0) << err.str();
  const std::filesystem::path run = out.str().substr(0, out.str().size() - 1);
  const std::string stamp = run.filename().string().substr(4);
  std::ifstream summary(run / ("RunResultSummary_" + stamp + ".txt"), std::ios::binary);
  const std::string lines((std::istreambuf_iterator<char>(summary)), {});
  EXPECT_NE(lines.find("\r\nRandom streams: per-individual\r\n \r\n"), std::string::npos) << lines;
}

TEST(EvolveCommandTest, BadParameterTextIsReportedWithoutRunFiles) {
  TempDirectory directory;
  TEvolveOptions options = SmallEvolution(directory.Path(), "run:1");
  options.Parameters.TimeStep = "0,1";
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunEvolveCommand(options, out, err), 1);
  EXPECT_EQ(err.str(), "'0,1' is not a valid floating point value\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(std::filesystem::is_empty(directory.Path()));
}

}  // namespace
}  // namespace vantu
