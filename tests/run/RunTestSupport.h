#pragma once

#include <clocale>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "run/RunController.h"
#include "support/FolderContents.h"
#include "support/TempDirectory.h"

namespace vantu::testing {

inline const std::string Stamp = "2005_Apr30__14_05_09";

inline std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a file without their CR LF ends.
inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  std::vector<std::string> lines;
  std::istringstream text(ReadAll(path));
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

inline std::string TestData(const std::string& name) {
  return std::string(VANTU_TEST_DATA) + "/" + name;
}

// Five individuals, trials of eleven steps of 0.1.
inline TRunParameters SmallRun(const std::string& robot = "brain/Robot.txt",
                               const std::string& arena = "run/Room.txt") {
  TRunParameters parameters;
  parameters.ArenaFileName = TestData(arena);
  parameters.RobotFileName = TestData(robot);
  parameters.PopulationSize = "5";
  parameters.MaximumSimulationTime = "1.0";
  parameters.TimeStep = "0.1";
  return parameters;
}

// Presses Pause as a user or a script would: after every PauseAfter evaluated generations, or
// when a given individual of a given generation starts. Records what the controller reports.
class ScriptedObserver : public TRunObserver {
public:
  TRunController* Controller = nullptr;
  int PauseAfter = 1;                           // 0: never after a generation
  std::pair<int, int> PauseAtIndividual{0, 0};  // generation, individual
  std::pair<int, int> FailAtIndividual{0, 0};   // throws there once, as a failing window would
  int Evaluated = 0;
  int ReplaySteps = 0;
  std::vector<std::string> States;
  std::vector<std::string> Remarks;
  std::vector<std::pair<int, int>> StartedIndividuals;
  std::vector<double> BestFitnesses;
  // Called once, at the start of the next individual or after the next replay step, as a
  // served window event would be.
  std::function<void()> DuringRun;
  std::function<void()> DuringReplay;
  std::function<void()> AtNextServedEvents;

  void ServeEvents() override { CallOnce(AtNextServedEvents); }
  void IndividualStarted(int generation, int individual, int) override {
    StartedIndividuals.emplace_back(generation, individual);
    CallOnce(DuringRun);
    if (std::pair(generation, individual) == PauseAtIndividual) Controller->Pause();
    if (std::pair(generation, individual) == FailAtIndividual) {
      FailAtIndividual = {0, 0};
      throw std::runtime_error("The window failed");
    }
  }
  void GenerationEvaluated(int, double, double) override {
    ++Evaluated;
    // The limit keeps a pause that is never honoured from hanging the suite.
    const bool due = (PauseAfter > 0 && Evaluated % PauseAfter == 0) || Evaluated >= 100;
    if (due && Controller->State() == TRunState::Running) Controller->Pause();
  }
  void StateChanged(TRunState, const std::string& statusText) override {
    States.push_back(statusText);
  }
  void BestFitnessChanged(double bestFitness) override { BestFitnesses.push_back(bestFitness); }
  void Remark(const std::string& text) override { Remarks.push_back(text); }
  void ReplayStepped(double, const TRobot&, const std::string&) override {
    ++ReplaySteps;
    CallOnce(DuringReplay);
  }

private:
  static void CallOnce(std::function<void()>& action) {
    if (!action) return;
    const std::function<void()> once = std::exchange(action, nullptr);
    once();
  }
};

// A controller writing into a fresh directory with a fixed time stamp.
struct RunFixture {
  TempDirectory Directory;
  ScriptedObserver Observer;
  TRunController Controller{Observer, Directory.Path(), [] { return Stamp; }};

  RunFixture() { Observer.Controller = &Controller; }
  std::filesystem::path RunFile(const std::string& prefix) const {
    return Controller.RunDirectory() / (prefix + Stamp + ".txt");
  }
  // A replay file of generation g, e.g. ReplayFile(1, "RobotCoordinates_Gen").
  std::filesystem::path ReplayFile(int g, const std::string& prefix) const {
    const std::string number = std::to_string(g);
    return Controller.RunDirectory() / ("Robot_Gen_" + number) / (prefix + number + ".txt");
  }
};

// Run, pause after two generations, inspect, run one more, inspect, end: every file of the run
// directory by its path inside it. A failure at failAt (generation, individual) is met by
// pressing Run again.
inline std::map<std::string, std::string> RunAndInspect(const TRunParameters& parameters,
                                                        int jobs = 1,
                                                        std::pair<int, int> failAt = {0, 0}) {
  RunFixture run;
  run.Controller.SetJobs(jobs);
  run.Observer.PauseAfter = 2;
  run.Observer.FailAtIndividual = failAt;
  run.Controller.Initialize(parameters);
  if (failAt.first > 0) {
    EXPECT_THROW(run.Controller.Run(), std::runtime_error);
  }
  run.Controller.Run();
  run.Controller.Inspect();
  run.Observer.PauseAfter = 1;
  run.Controller.Run();
  run.Controller.Inspect();
  run.Controller.End();
  return FolderContents(run.Controller.RunDirectory());
}

// Switches the C and C++ locales to one with a decimal comma and back.
class GermanLocale {
public:
  GermanLocale() : c_(std::setlocale(LC_ALL, nullptr)), cpp_(std::locale()) {
    Active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    if (Active) std::locale::global(std::locale("de_DE.UTF-8"));
  }
  ~GermanLocale() {
    std::setlocale(LC_ALL, c_.c_str());
    std::locale::global(cpp_);
  }
  GermanLocale(const GermanLocale&) = delete;
  GermanLocale& operator=(const GermanLocale&) = delete;

  bool Active = false;

private:
  std::string c_;
  std::locale cpp_;
};

}  // namespace vantu::testing
