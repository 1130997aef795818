/*
 * Checks how a battery loses, gains and restores energy, and how a battery sensor reports it. The
 * sensor holds a plain pointer to a battery owned elsewhere and takes a snapshot when Read is
 * called, so its reading can lag behind the battery. Loading, copying and resetting a battery set
 * its energy to InitialEnergy, while a copied sensor keeps its last reading but loses its
 * connection.
 */
#include "hardware/EnergySource.h"

#include <gtest/gtest.h>

#include "arena/Arena.h"
#include "hardware/BatterySensor.h"
#include "hardware/TestDefinitions.h"

namespace vantu {
namespace {

// The rates and InitialEnergy are left at their defaults, so a test sets just those it depends on.
std::unique_ptr<TEnergySource> Battery(double energy, double minEnergy, double maxEnergy) {
  auto battery = TEnergySource::Create();
  battery->Energy = energy;
  battery->MinEnergy = minEnergy;
  battery->MaxEnergy = maxEnergy;
  return battery;
}

// (0.2 x 0.5 + 0.1) x 0.1 = 0.02 is drained. With the sign kept, the two terms would cancel and
// reversing would cost nothing.
TEST(EnergySource, DischargeCountsTheSpeedsMagnitude) {
  auto battery = Battery(10.0, 0.0, 10.0);
  battery->DischargeRateAtRest = 0.1;
  battery->DischargeRateInMotion = 0.5;
  battery->Discharge(0.1, -0.2);
  EXPECT_DOUBLE_EQ(battery->Energy, 9.98);
}

// 2.01 - 0.2 x 0.1 = 1.99 is below the minimum of 2, and the energy then drops to 0 instead of
// stopping at either value.
TEST(EnergySource, FallingBelowMinEnergyEmptiesTheBattery) {
  auto battery = Battery(2.01, 2.0, 10.0);
  battery->DischargeRateAtRest = 0.2;
  battery->Discharge(0.1, 0.0);
  EXPECT_EQ(battery->Energy, 0.0);
}

// 9.8 + 1 x 0.5 = 10.3 is cut to MaxEnergy. An empty battery accepts charge again at the normal
// rate.
TEST(EnergySource, ChargingIsCappedAndNotLatchedByACutOff) {
  auto battery = Battery(9.8, 0.0, 10.0);
  battery->ChargeRate = 1.0;
  battery->Charge(0.5);
  EXPECT_EQ(battery->Energy, 10.0);

  battery->Energy = 0.0;
  battery->Charge(0.5);
  EXPECT_EQ(battery->Energy, 0.5);
}

TEST(EnergySource, LoadsItsKeysAndStartsAtInitialEnergy) {
  TEnergySource battery;
  battery.LoadFromDefinition(testing::DefinitionFromText(R"(
    object Main: TEnergySource
      MinEnergy = 1.0
      MaxEnergy = 20.0
      InitialEnergy = 15.0
      DischargeRateAtRest = 0.25
      DischargeRateInMotion = 0.5
      ChargeRate = 2.0
    end)"));
  EXPECT_EQ(battery.Name, "Main");
  EXPECT_EQ(battery.MinEnergy, 1.0);
  EXPECT_EQ(battery.MaxEnergy, 20.0);
  EXPECT_EQ(battery.InitialEnergy, 15.0);
  // Energy has no key of its own in the definition; it comes from InitialEnergy, not from
  // MaxEnergy.
  EXPECT_EQ(battery.Energy, 15.0);
  EXPECT_EQ(battery.DischargeRateAtRest, 0.25);
  EXPECT_EQ(battery.DischargeRateInMotion, 0.5);
  EXPECT_EQ(battery.ChargeRate, 2.0);
}

// Full means InitialEnergy here: the copy gets 8, neither the source's current 4 nor the maximum
// of 10.
TEST(EnergySource, CopyAndResetStartFull) {
  auto battery = Battery(4.0, 1.0, 10.0);
  battery->Name = "Main";
  battery->InitialEnergy = 8.0;
  battery->ChargeRate = 3.0;
  std::unique_ptr<TEnergySource> copy = TEnergySource::CreateCopy(*battery);
  EXPECT_EQ(copy->Name, "Main");
  EXPECT_EQ(copy->Energy, 8.0);
  EXPECT_EQ(copy->MinEnergy, 1.0);
  EXPECT_EQ(copy->ChargeRate, 3.0);
  EXPECT_EQ(battery->Energy, 4.0);
  battery->Reset();
  EXPECT_EQ(battery->Energy, 8.0);
}

TEST(BatterySensor, ReadsTheRawEnergyOfItsBatteryOnlyWhenItReads) {
  const TArena arena;
  auto battery = Battery(7.5, 0.0, 10.0);
  TBatterySensor sensor;
  // The battery is declared before the sensor and so outlives the pointer stored here.
  sensor.SetBattery(battery.get());
  sensor.Read(arena);
  EXPECT_EQ(sensor.Readings.Elements(1, 1), 7.5);
  battery->Energy = 3.0;
  EXPECT_EQ(sensor.Readings.Elements(1, 1), 7.5);
  sensor.Read(arena);
  EXPECT_EQ(sensor.Readings.Elements(1, 1), 3.0);
}

// The old reading of 4 has to be overwritten, or a sensor without a battery would go on reporting
// stale energy.
TEST(BatterySensor, UnconnectedSensorReadsAnEmptyBattery) {
  const TArena arena;
  TBatterySensor sensor;
  sensor.Readings.Elements(1, 1) = 4.0;
  sensor.Read(arena);
  EXPECT_EQ(sensor.Readings.Elements(1, 1), 0.0);
}

TEST(BatterySensor, LoadHasOneReadingWhateverTheFileSays) {
  TBatterySensor sensor;
  sensor.LoadFromDefinition(testing::DefinitionFromText(R"(
    object Power: TBatterySensor
      CorrespondingBatteryName = 'Main'
      NumberOfRows = 2
      NumberOfColumns = 3
      TimeBetweenReadings = 0.5
    end)"));
  EXPECT_EQ(sensor.Name, "Power");
  EXPECT_EQ(sensor.CorrespondingBatteryName, "Main");
  EXPECT_EQ(sensor.Readings.Rows(), 1);
  EXPECT_EQ(sensor.Readings.Columns(), 1);
  EXPECT_EQ(sensor.TimeBetweenReadings, 0.5);
}

// The copied reading of 6 lasts only until the copy's next Read, which gives 0 unless a battery is
// set first.
TEST(BatterySensor, CopyKeepsNameAndReadingButNoBattery) {
  auto battery = Battery(6.0, 0.0, 10.0);
  TBatterySensor sensor;
  sensor.CorrespondingBatteryName = "Main";
  sensor.SetBattery(battery.get());
  sensor.Read(TArena());
  std::unique_ptr<TSensor> copy = sensor.Copy();
  auto& batterySensor = dynamic_cast<TBatterySensor&>(*copy);
  EXPECT_EQ(batterySensor.CorrespondingBatteryName, "Main");
  EXPECT_EQ(batterySensor.Battery, nullptr);
  EXPECT_EQ(batterySensor.Readings.Elements(1, 1), 6.0);
}

}  // namespace
}  // namespace vantu
