#include "cli/EvaluateCommand.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>

#include "cli/EvolveCommand.h"
#include "support/FolderContents.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

const std::string examples = std::string(VANTU_TEST_DATA) + "/../../examples/";

class EvaluateCommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    TEvolveOptions options;
    options.Parameters.ArenaFileName = examples + "arenas/TwoRooms.txt";
    options.Parameters.RobotFileName = examples + "robots/Explorer.txt";
    options.Parameters.PopulationSize = "4";
    options.Parameters.MaximumSimulationTime = "5.0";
    options.Actions = "run:2";
    options.OutputDirectory = directory.Path().string();
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunEvolveCommand(options, out, err), 0) << err.str();
    run = out.str().substr(0, out.str().size() - 1);
  }

  TEvaluateOptions Options(int jobs) const {
    TEvaluateOptions options;
    options.RunFolder = run.string();
    options.Settings.Trials = 6;
    options.Jobs = jobs;
    return options;
  }

  int Evaluate(const TEvaluateOptions& options) {
    out.str("");
    err.str("");
    return RunEvaluateCommand(options, out, err);
  }

  TempDirectory directory;
  std::filesystem::path run;
  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(EvaluateCommandTest, WritesTheSameTrialsForAnyJobsAndLeavesTheRunAsItWas) {
  const auto runFiles = FolderContents(run);
  ASSERT_EQ(Evaluate(Options(1)), 0) << err.str();
  const std::filesystem::path folder = run / "Evaluation_Gen_2";
  EXPECT_EQ(out.str(), folder.string() + "\n");
  const auto evaluation = FolderContents(folder);
  for (const char* file : {"Trials.txt", "Summary.txt", "Paths.png", "Fitness.png"}) {
    EXPECT_EQ(evaluation.count(file), 1u) << file;
  }
  EXPECT_FALSE(QImage(QString::fromStdString((folder / "Paths.png").string())).isNull());
  const std::string table = evaluation.at("Trials.txt");
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 7);
  EXPECT_NE(evaluation.at("Summary.txt").find("\nMedian fitness: "), std::string::npos);

  // Elsewhere, on two threads, in the run's arena named twice: the same trials, twice over.
  TEvaluateOptions elsewhere = Options(2);
  elsewhere.Out = (directory.Path() / "judged").string();
  elsewhere.Settings.ArenaFiles = {examples + "arenas/TwoRooms.txt",
                                   examples + "arenas/TwoRooms.txt"};
  ASSERT_EQ(Evaluate(elsewhere), 0) << err.str();
  const auto twice = FolderContents(directory.Path() / "judged");
  EXPECT_EQ(twice.count("Paths_2.png"), 1u);
  std::istringstream lines(twice.at("Trials.txt"));
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(table.substr(0, table.find('\n')), line);

  auto after = FolderContents(run);
  std::erase_if(after, [](const auto& file) { return file.first.starts_with("Evaluation_Gen_2"); });
  EXPECT_EQ(after, runFiles);
}

TEST_F(EvaluateCommandTest, RefusesWhatItCannotDoByNameAndWritesNothing) {
  struct Case {
    std::function<void(TEvaluateOptions&)> Change;
    std::string Message;
  };
  const Case cases[] = {
      {[](TEvaluateOptions& o) { o.Generation = 3; }, "No best robot after generation 3"},
      {[](TEvaluateOptions& o) { o.Generation = 0; }, "--generation 0: a generation from 1 on"},
      {[](TEvaluateOptions& o) {
         o.Settings.StartArea = {1, 1, 0, 2};
       },
       "--start-area: four finite numbers"},
      {[](TEvaluateOptions& o) {
         o.Settings.StartArea = {0, 0, std::numeric_limits<double>::infinity(), 5};
       },
       "--start-area: four finite numbers"},
      // Starts off the floor would be judged as if the arena were larger.
      {[](TEvaluateOptions& o) {
         o.Settings.StartArea = {10, 10, 12, 12};
       },
       "the start area 10 10 12 12 reaches beyond the arena's floor"},
      {[](TEvaluateOptions& o) { o.Settings.ArenaFiles = {"/no/such/arena.txt"}; },
       "/no/such/arena.txt"},
      // In the south-west corner every start overlaps its walls.
      {[](TEvaluateOptions& o) {
         o.Settings.StartArea = {0, 0, 0.001, 0.001};
       },
       "has no free place for the robot"},
  };
  for (const Case& c : cases) {
    TEvaluateOptions options = Options(1);
    c.Change(options);
    EXPECT_EQ(Evaluate(options), 1) << c.Message;
    EXPECT_NE(err.str().find(c.Message), std::string::npos) << err.str();
  }
  EXPECT_FALSE(std::filesystem::exists(run / "Evaluation_Gen_2"));
}

// An evaluation takes its folder's place whole: none of an earlier one's files stay beside it,
// and a folder holding anything else is never written into.
TEST_F(EvaluateCommandTest, ReplacesAnEarlierEvaluationWholeAndNoOtherFolder) {
  const std::filesystem::path folder = directory.Path() / "judged";
  TEvaluateOptions options = Options(1);
  options.Out = folder.string();
  options.Settings.ArenaFiles = {examples + "arenas/TwoRooms.txt", examples + "arenas/Hall.txt"};
  ASSERT_EQ(Evaluate(options), 0) << err.str();
  ASSERT_TRUE(std::filesystem::exists(folder / "Paths_2.png"));
  options.Settings.ArenaFiles.pop_back();
  ASSERT_EQ(Evaluate(options), 0) << err.str();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Fitness.png", "Paths.png", "Summary.txt", "Trials.txt"}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.Path()),
                          std::filesystem::directory_iterator()),
            2)
      << "nothing left beside it";

  const auto runFiles = FolderContents(run);
  options.Out = run.string();
  EXPECT_EQ(Evaluate(options), 1);
  EXPECT_NE(err.str().find(run.string() + " holds "), std::string::npos) << err.str();
  EXPECT_EQ(FolderContents(run), runFiles);
}

}  // namespace
}  // namespace vantu
