/*
 * Drives single motor behaviors by hand and compares the two motor outputs, the hormone levels and
 * the times they leave behind. The fixture plays the body and the brain: Connect gives a behavior
 * variables that name a sensor and hormones, and Link resolves those names. After that a test
 * changes the readings, calls Step and looks at the outputs, left motor first. Activate and
 * Deactivate are called directly where hormones or total times matter. The later fixtures add a
 * beacon detector and a battery to the same set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrainTestSupport.h"
#include "brain/EnergyMaintenance.h"
#include "brain/Hormones.h"
#include "brain/LocateCornerBehavior.h"
#include "brain/ObstacleAvoidance.h"
#include "brain/SimpleChargingBehavior.h"
#include "brain/SimpleWanderingBehavior.h"
#include "brain/StraightLineNavigation.h"
#include "brain/TurnBehavior.h"
#include "foundations/Random.h"
#include "hardware/BatterySensor.h"
#include "hardware/EnergySource.h"
#include "hardware/IRDetector.h"
#include "hardware/Sensors.h"

namespace vantu {
namespace {

// A body's sensors and a brain's hormones for one behavior: input variable 1 reads the sensor
// "Range", state variables 1 and 2 read the hormones "First" and "Second".
class MotorBehaviorTest : public ::testing::Test {
protected:
  // The range sensor is added first and so stays sensor 1 in the derived fixtures, which Readings
  // relies on.
  void SetUp() override {
    auto range = TSensor::Create();
    range->Name = "Range";
    range->Readings = TMatrix(1, 5);
    sensors_.Add(std::move(range));
    for (const char* name : {"First", "Second"}) {
      auto hormone = THormone::Create();
      hormone->Name = name;
      hormones_.Add(std::move(hormone));
    }
  }

  TMatrix& Readings() { return sensors_.GetSensor(1)->Readings; }
  // Needs at least five values, as the vector is read without a range check.
  void SetReadings(const std::vector<double>& values) {
    for (int j = 1; j <= 5; ++j)
      Readings().Elements(1, j) = values[static_cast<std::size_t>(j - 1)];
  }
  double Level(int i) const { return hormones_.Item(i).Level; }

  // Gives behavior its variables (hormone variables up to hormoneVariables) and links it.
  void Connect(TBehavior& behavior, int hormoneVariables = 2) {
    auto input = TSensorVariable::Create();
    input->CorrespondingSensorName = "Range";
    behavior.InputVariables->Add(std::move(input));
    for (int i = 1; i <= hormoneVariables; ++i) {
      auto state = TInternalAbstractVariable::Create();
      state->CorrespondingHormoneName = hormones_.Item(i).Name;
      behavior.StateVariables->Add(std::move(state));
    }
    // Comes last because linking works on the variables added above. The behavior then sees later
    // changes to the readings without being linked again.
    behavior.Link(sensors_, hormones_);
  }

  static std::vector<double> Outputs(const TMotorBehavior& behavior) {
    return {behavior.MotorOutputs.Elements(1), behavior.MotorOutputs.Elements(2)};
  }

  TSensors sensors_;
  THormones hormones_;
};

using TOutputs = std::vector<double>;

// The second of the five readings steers; the others stay at 9.0. Below MinDist a turn starts, and
// it goes on until the reading exceeds NavDist, so 0.5 keeps turning after 0.1, while 0.45 at the
// start changes nothing. Zero and negative readings are no obstacle: at the end they leave the
// robot driving.
TEST_F(MotorBehaviorTest, WanderingTurnsNearObstaclesUntilTheWayIsClear) {
  TRandom random;
  struct TCase {
    std::uint32_t seed;
    TOutputs turn;
  };
  // The first draw from seed 0 is below 0.5; from 3870316339 it is 0.75.
  for (const TCase& c : {TCase{0, {-0.4, 0.4}}, TCase{3870316339u, {0.4, -0.4}}}) {
    TSimpleWanderingBehavior wandering;
    wandering.MinDist = 0.3;
    wandering.NavDist = 0.6;
    wandering.TurnMotorOutput = 0.4;
    wandering.NavigationMotorOutput = 0.9;
    Connect(wandering);
    random.Seed = c.seed;
    struct TStep {
      double middleReading;
      TOutputs expected;
    };
    const std::vector<TStep> steps = {{0.45, {0.0, 0.0}}, {1.0, {0.9, 0.9}}, {0.2, c.turn},
                                      {0.1, c.turn},      {0.5, c.turn},     {0.0, c.turn},
                                      {0.7, {0.9, 0.9}},  {0.0, {0.9, 0.9}}, {-1.0, {0.9, 0.9}}};
    for (std::size_t s = 0; s < steps.size(); ++s) {
      SetReadings({9.0, steps[s].middleReading, 9.0, 9.0, 9.0});
      wandering.Step(0.1, random);
      EXPECT_EQ(Outputs(wandering), steps[s].expected) << "seed " << c.seed << ", step " << s + 1;
    }
    EXPECT_EQ(wandering.ActivationTime, 0.0);
    // One step of the generator from the starting seed, wrapping at 32 bits. The side is drawn
    // when a turn begins and kept, so four turning steps use one number.
    EXPECT_EQ(random.Seed, c.seed * 134775813u + 1u) << "one draw per turn";
  }
}

// Without a linked sensor, or with a single reading, there is nothing to steer by. The outputs
// then stay at 0 instead of taking the navigation value 1.0.
TEST_F(MotorBehaviorTest, WanderingWithoutAMiddleReadingKeepsItsOutputs) {
  TRandom random;
  TSimpleWanderingBehavior unlinked;
  unlinked.NavigationMotorOutput = 1.0;
  unlinked.Step(0.1, random);
  EXPECT_EQ(Outputs(unlinked), (TOutputs{0.0, 0.0}));

  TSimpleWanderingBehavior single;
  single.NavigationMotorOutput = 1.0;
  Connect(single);
  Readings() = TMatrix(1, 1);
  Readings().Elements(1, 1) = 5.0;
  single.Step(0.1, random);
  EXPECT_EQ(Outputs(single), (TOutputs{0.0, 0.0}));
}

// Readings of zero or less are ignored. In the first case the nearest is 0.1, below MinDist 0.2,
// and the robot turns; in the third it is exactly 0.2, which is not below the limit, and the
// motors stop.
TEST_F(MotorBehaviorTest, ObstacleAvoidanceTurnsAwayFromTheNearestPositiveReading) {
  TRandom random;
  TObstacleAvoidance avoidance;
  avoidance.MinDist = 0.2;
  avoidance.TurnMotorOutput = 0.5;
  Connect(avoidance);
  struct TCase {
    std::vector<double> readings;
    TOutputs expected;
  };
  const std::vector<TCase> cases = {{{0.0, 0.4, 0.1, -1.0, 3.0}, {-0.5, 0.5}},
                                    {{0.0, 0.0, 0.0, 0.0, 0.0}, {0.0, 0.0}},
                                    {{0.2, 0.3, -1.0, 0.25, 0.9}, {0.0, 0.0}}};
  for (const TCase& c : cases) {
    SetReadings(c.readings);
    avoidance.Step(0.1, random);
    EXPECT_EQ(Outputs(avoidance), c.expected);
  }
  // All three steps count, whether they turned or stopped.
  EXPECT_DOUBLE_EQ(avoidance.ActivationTime, 0.3);

  Readings() = TMatrix(2, 5);
  avoidance.Step(0.1, random);
  EXPECT_EQ(Outputs(avoidance), (TOutputs{0.0, 0.0})) << "two rows leave the outputs";
}

TEST_F(MotorBehaviorTest, HormonesFollowActivation) {
  TRandom random;
  struct TCase {
    const char* what;
    std::unique_ptr<TBehavior> behavior;
    int hormone;
  };
  // Filled one by one, since a braced list would have to copy the unique pointers.
  std::vector<TCase> cases;
  cases.push_back({"obstacle avoidance", TObstacleAvoidance::Create(), 2});
  cases.push_back({"energy maintenance", TEnergyMaintenance::Create(), 2});
  cases.push_back({"charging", TSimpleChargingBehavior::Create(), 1});
  for (TCase& c : cases) {
    SCOPED_TRACE(c.what);
    Connect(*c.behavior);
    // Maps 1 to 2 and 2 to 1, to check that the other hormone is untouched.
    const int other = 3 - c.hormone;
    c.behavior->Activate();
    EXPECT_EQ(Level(c.hormone), 1.0);
    EXPECT_EQ(Level(other), 0.0);
    c.behavior->Step(0.1, random);
    c.behavior->Deactivate();
    // Deactivation takes the level back to 0, which also leaves the shared hormones clean for the
    // next case.
    EXPECT_EQ(Level(c.hormone), 0.0);
    EXPECT_DOUBLE_EQ(c.behavior->TotalActiveTime, 0.1);
  }
}

TEST_F(MotorBehaviorTest, AMissingHormoneOrSensorIsLeftAlone) {
  TRandom random;
  TObstacleAvoidance avoidance;
  // With one hormone variable there is no second one for this behavior to raise. The first is not
  // used in its place.
  Connect(avoidance, 1);
  avoidance.Activate();
  avoidance.Deactivate();
  EXPECT_EQ(Level(1), 0.0);
  EXPECT_EQ(Level(2), 0.0);

  // Never linked, so it has neither sensor nor hormones. It still counts the time of its step and
  // leaves the outputs at 0.
  TEnergyMaintenance maintenance;
  maintenance.Activate();
  maintenance.Step(0.1, random);
  EXPECT_EQ(Outputs(maintenance), (TOutputs{0.0, 0.0}));
  EXPECT_DOUBLE_EQ(maintenance.ActivationTime, 0.1);
}

TEST_F(MotorBehaviorTest, TurnAndStraightLineSendTheirOutputs) {
  TRandom random;
  TTurnBehavior turn;
  turn.LeftMotorOutput = 0.5;
  turn.RightMotorOutput = -0.5;
  TStraightLineNavigation straight;
  straight.NavigationMotorOutput = 0.8;
  for (int s = 0; s < 3; ++s) {
    turn.Step(0.1, random);
    straight.Step(0.1, random);
  }
  EXPECT_EQ(Outputs(turn), (TOutputs{0.5, -0.5}));
  // Turning adds nothing to its activation time, whereas driving straight adds up all three steps.
  EXPECT_EQ(turn.ActivationTime, 0.0);
  EXPECT_EQ(Outputs(straight), (TOutputs{0.8, 0.8}));
  EXPECT_DOUBLE_EQ(straight.ActivationTime, 0.3);
}

// From each activation 0.2 is taken off, but never more than it lasted: 0.15 gives 0, 1.0 gives
// 0.8 and 0.2 gives 0. Taking it off the sum once would give 1.15 instead.
TEST_F(MotorBehaviorTest, StraightLineCountsOnlyTimeBeyondTheFirstFifthOfEachActivation) {
  TRandom random;
  TStraightLineNavigation straight;
  for (double duration : {0.15, 1.0, 0.2}) {
    straight.Activate();
    straight.Step(duration, random);
    straight.Deactivate();
    EXPECT_FALSE(straight.Active);
  }
  EXPECT_DOUBLE_EQ(straight.TotalActiveTime, 0.8);
}

class LocateCornerTest : public MotorBehaviorTest {
protected:
  void SetUp() override {
    MotorBehaviorTest::SetUp();
    auto detector = TIRDetector::Create();
    detector->Name = "Beacons";
    // Taken before the move, after which sensors_ owns the detector and this pointer just refers
    // to it.
    detector_ = detector.get();
    sensors_.Add(std::move(detector));
    locate_.TurnMotorOutput = 0.3;
    locate_.ApproachMotorOutput = 0.6;
    locate_.StopDistance = 0.5;
    auto beacons = TExternalVariable::Create();
    beacons->CorrespondingSensorName = "Beacons";
    locate_.StateVariables->Add(TInternalAbstractVariable::Create());
    locate_.StateVariables->Add(std::move(beacons));
    // Resolves the name Beacons to the detector, so it has to follow both the sensor and the
    // variables.
    locate_.Link(sensors_, hormones_);
  }

  TIRDetector* detector_ = nullptr;
  TLocateCornerBehavior locate_;
};

// A reading of 0 means no beacon and the robot turns in search of one. With a beacon in view it
// approaches at distance 0.8 and stops at 0.3; exactly StopDistance, 0.5, already counts as
// arrived. Searching, approaching and standing all add to the activation time.
TEST_F(LocateCornerTest, SearchesApproachesAndStopsAtTheBeacon) {
  TRandom random;
  ASSERT_EQ(locate_.Detector, detector_);
  struct TCase {
    double reading;
    double distance;
    TOutputs expected;
  };
  const std::vector<TCase> cases = {{0.0, 1e10, {-0.3, 0.3}},
                                    {0.2, 0.8, {0.6, 0.6}},
                                    {0.9, 0.3, {0.0, 0.0}},
                                    {0.9, 0.5, {0.0, 0.0}}};
  for (const TCase& c : cases) {
    detector_->Readings.Elements(1, 1) = c.reading;
    detector_->BeaconDistance = c.distance;
    locate_.Step(0.1, random);
    EXPECT_EQ(Outputs(locate_), c.expected) << "distance " << c.distance;
    EXPECT_EQ(locate_.BeaconVisible, c.reading > 0.0);
  }
  EXPECT_DOUBLE_EQ(locate_.ActivationTime, 0.4);
}

// The first step finds no detector and deactivates the behavior. The two further steps and the
// explicit Deactivate must not add their time again, so the total stays at 0.1.
TEST_F(LocateCornerTest, WithoutADetectorItGivesUpAndCountsItsTimeOnce) {
  TRandom random;
  TLocateCornerBehavior blind;
  blind.TurnMotorOutput = 0.3;
  blind.Link(sensors_, hormones_);
  EXPECT_EQ(blind.Detector, nullptr);
  blind.Activate();
  for (int s = 0; s < 3; ++s) blind.Step(0.1, random);
  EXPECT_FALSE(blind.Active);
  EXPECT_EQ(Outputs(blind), (TOutputs{0.0, 0.0}));
  blind.Deactivate();
  EXPECT_DOUBLE_EQ(blind.TotalActiveTime, 0.1);
}

class ChargingTest : public MotorBehaviorTest {
protected:
  void SetUp() override {
    MotorBehaviorTest::SetUp();
    battery_.MaxEnergy = 10.0;
    battery_.ChargeRate = 2.0;
    battery_.Energy = 5.0;
    // Both sensors report the same battery and differ just in the name a behavior looks for.
    for (const char* name : {"Spare", "Main"}) {
      auto sensor = TBatterySensor::Create();
      sensor->CorrespondingBatteryName = name;
      sensor->SetBattery(&battery_);
      sensors_.Add(std::move(sensor));
    }
  }

  TEnergySource battery_;
};

TEST_F(ChargingTest, ChargesTheBatteryOfTheMatchingSensorUpToItsMaximum) {
  TRandom random;
  TSimpleChargingBehavior charging;
  charging.CorrespondingBatteryName = "Main";
  Connect(charging);
  ASSERT_EQ(charging.Battery, &battery_);
  charging.Step(0.01, random);
  // A step adds the charge rate times its duration: 2.0 * 0.01 = 0.02. From 9.99 that would pass
  // the maximum, so the energy ends at exactly 10.0.
  EXPECT_DOUBLE_EQ(battery_.Energy, 5.02);
  EXPECT_EQ(Outputs(charging), (TOutputs{0.0, 0.0}));
  battery_.Energy = 9.99;
  charging.Step(0.01, random);
  EXPECT_EQ(battery_.Energy, 10.0);
}

TEST_F(ChargingTest, WithoutAMatchingSensorItOnlyStops) {
  TRandom random;
  TSimpleChargingBehavior charging;
  // Differs from Main in case alone, which is enough not to match. The battery stays null, and a
  // step then charges nothing.
  charging.CorrespondingBatteryName = "main";
  Connect(charging);
  EXPECT_EQ(charging.Battery, nullptr);
  charging.Step(0.01, random);
  EXPECT_EQ(battery_.Energy, 5.0);
  EXPECT_EQ(Outputs(charging), (TOutputs{0.0, 0.0}));
}

// A copy takes over the settings but not the running state: the turn in progress and the output
// values are cleared, while the two outputs themselves remain.
TEST(MotorBehaviorCopyTest, CopiesKeepKeysButStartWithoutState) {
  TSimpleWanderingBehavior wandering;
  wandering.MinDist = 0.3;
  wandering.Turning = true;
  wandering.MotorOutputs.Elements(1) = 0.7;
  auto wanderingCopy = wandering.Copy();
  const auto& w = dynamic_cast<const TSimpleWanderingBehavior&>(*wanderingCopy);
  EXPECT_EQ(w.MinDist, 0.3);
  EXPECT_FALSE(w.Turning);
  EXPECT_EQ(w.MotorOutputs.Length(), 2);
  EXPECT_EQ(w.MotorOutputs.Elements(1), 0.0);

  TEnergySource battery;
  TSimpleChargingBehavior charging;
  charging.CorrespondingBatteryName = "Main";
  charging.Battery = &battery;
  auto chargingCopy = charging.Copy();
  const auto& c = dynamic_cast<const TSimpleChargingBehavior&>(*chargingCopy);
  EXPECT_EQ(c.CorrespondingBatteryName, "Main");
  // The battery pointer belongs to the link, not to the settings. The copy keeps the name and has
  // to be linked again before it can charge.
  EXPECT_EQ(c.Battery, nullptr);
}

}  // namespace
}  // namespace vantu
