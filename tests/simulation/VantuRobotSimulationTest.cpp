#include "simulation/VantuRobotSimulation.h"

#include <gtest/gtest.h>

#include "TrialFixtures.h"

namespace vantu {
namespace {

using testing::LoadTrialArena;
using testing::LoadTrialRobot;
using testing::PlaceRobot;
using testing::SetUpTrial;
using testing::StepUntilTerminated;

// Clear of the wall, and overlapping it from the start.
constexpr double FreeY = 1.0;
constexpr double AtWallY = 0.2;
// The battery drains by exactly 1 per second; 100 lasts every trial here, 0.05 not one step
// of 0.1.
constexpr double Full = 100.0;
constexpr double Empty = 0.05;

struct TTerminationCase {
  const char* Name;
  double Y;
  double Energy;
  double MaximumTime;
  double TimeStep;
  int Steps;
  TTerminationEvent Event;
};

const TTerminationCase terminationCases[] = {
    // Time is summed step by step: after 5000 steps of 0.01 it is still below 50.
    {"defaults run one step beyond 50 / 0.01", FreeY, Full, 50.0, 0.01, 5001, teMaximumTime},
    {"tenths sum to just below 1 after ten steps", FreeY, Full, 1.0, 0.1, 11, teMaximumTime},
    {"quarters reach 1 exactly", FreeY, Full, 1.0, 0.25, 4, teMaximumTime},
    {"collision", AtWallY, Full, 1.0, 0.1, 1, teCollision},
    {"empty battery", FreeY, Empty, 1.0, 0.1, 1, teBatteryDepletion},
    {"battery exactly 0 is empty", FreeY, 0.5, 1.0, 0.25, 2, teBatteryDepletion},
    {"collision beats an empty battery", AtWallY, Empty, 1.0, 0.1, 1, teCollision},
    {"maximum time beats a collision", AtWallY, Full, 0.1, 0.1, 1, teMaximumTime},
    {"maximum time beats an empty battery", FreeY, Empty, 0.1, 0.1, 1, teMaximumTime},
};

TEST(VantuRobotSimulationTest, TerminationByTimeCollisionOrBatteryInThatPrecedence) {
  auto arena = LoadTrialArena("Wall.txt");
  for (const TTerminationCase& test : terminationCases) {
    SCOPED_TRACE(test.Name);
    auto robot = LoadTrialRobot();
    PlaceRobot(*robot, 1.0, test.Y);
    TEnergySource& battery = *robot->Body->EnergySource;
    battery.InitialEnergy = test.Energy;
    battery.DischargeRateAtRest = 1.0;
    battery.DischargeRateInMotion = 0.0;

    TVantuRobotSimulation simulation;
    SetUpTrial(simulation, *robot, *arena, test.MaximumTime, test.TimeStep);
    EXPECT_EQ(StepUntilTerminated(simulation), test.Steps);
    EXPECT_TRUE(simulation.Terminated);
    EXPECT_EQ(simulation.TerminationEvent, test.Event);
  }
}

struct TFitnessCase {
  const char* Name;
  const char* RobotFile;
  double Energy;
  double Fitness;
};

// Rest leads while the battery reads above 5; the battery drains by 0.1 per step of 0.1.
const TFitnessCase fitnessCases[] = {
    {"first behavior leads in all eleven steps", "Robot.txt", Full, 1.1},
    {"first behavior never leads", "Robot.txt", 4.0, 0.0},
    {"first behavior leads for six steps, then Drive", "Robot.txt", 5.55, 0.6},
};

TEST(VantuRobotSimulationTest, FitnessIsTheTimeTheFirstTopLevelBehaviorWasTheActiveLeaf) {
  TArena openArena;
  for (const TFitnessCase& test : fitnessCases) {
    SCOPED_TRACE(test.Name);
    auto robot = LoadTrialRobot(test.RobotFile);
    TEnergySource& battery = *robot->Body->EnergySource;
    battery.InitialEnergy = test.Energy;
    battery.DischargeRateAtRest = 1.0;
    battery.DischargeRateInMotion = 0.0;

    TVantuRobotSimulation simulation;
    SetUpTrial(simulation, *robot, openArena, 1.0, 0.1);
    robot->Fitness = -1.0;
    ASSERT_EQ(StepUntilTerminated(simulation), 11);
    EXPECT_NEAR(robot->Fitness, test.Fitness, 1e-12);
  }
}

// Only a leaf is stepped, so a first behavior with sub-behaviors scores 0 however long it leads.
TEST(VantuRobotSimulationTest, FirstBehaviorWithSubBehaviorsScoresZero) {
  TArena openArena;
  auto robot = LoadTrialRobot("ExploreFirst.txt");
  TVantuRobotSimulation simulation;
  SetUpTrial(simulation, *robot, openArena, 1.0, 0.1);
  StepUntilTerminated(simulation);
  const TBehavior& explore = robot->Brain->Behaviors->Item(1);
  EXPECT_NEAR(explore.SubBehaviors->Item(1).TotalActiveTime, 1.1, 1e-12);
  EXPECT_EQ(robot->Fitness, 0.0);
}

}  // namespace
}  // namespace vantu
