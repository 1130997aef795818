#pragma once

#include <memory>
#include <vector>

#include "definitions/DododozarObjects.h"
#include "foundations/Coordinates.h"
#include "foundations/Matrices.h"

namespace vantu {

class TArena;
class TObjectDefinition;

// A sensor rides on the body and, on its own schedule, fills its Readings from the arena.
// TSensor itself reads nothing: it is registered so that a robot file naming it gets a clear
// load error.
class TSensor : public TDododozarObject {
public:
  bool ReadingDue = false;
  TMatrix Readings{1, 1};
  TVector AbsolutePosition{3};
  TVector RelativePosition{3};   // offset from the body's reference point, in world axes
  TVector RelativeDirection{3};  // element 3: direction relative to the robot's heading
  TVector AbsoluteDirection{3};  // element 3: the sensor's heading in the world (unwrapped)
  double TimeBetweenReadings = 0.0;
  double TimeSinceReading = 0.0;

  TSensor();
  ~TSensor() override = default;
  // Copies name, readings, pose vectors and period; the schedule is per trial and starts at 0.
  TSensor(const TSensor& source);
  TSensor& operator=(const TSensor&) = delete;

  static std::unique_ptr<TSensor> Create();
  virtual std::unique_ptr<TSensor> Copy() const;

  // Throws ERobotHardwareError: a plain TSensor has no reading of its own.
  virtual void LoadFromDefinition(const TObjectDefinition& definition);
  void UpdatePose(const TCoordinates& coordinates);
  // Clears ReadingDue; every override calls it first.
  virtual void Read(const TArena& arena);
  // Prepares for a new simulation; neither the schedule nor the readings restart.
  virtual void Reset() {}

  int NumberOfReadings() const { return Readings.Rows() * Readings.Columns(); }
  // Sets ReadingDue once TimeBetweenReadings has passed; the timer restarts at 0.
  void AdvanceTimer(double timeStep);

protected:
  // The keys every sensor reads: name, pose, reading matrix size and period.
  void LoadSensorKeys(const TObjectDefinition& definition);
  // A new zero matrix of that size; throws ERobotHardwareError naming the sensor when it
  // would hold more readings than any sensor needs.
  void ResizeReadings(int rows, int columns);
};

// The body's sensors in file order.
class TSensors {
public:
  void Add(std::unique_ptr<TSensor> sensor);
  int Count() const { return static_cast<int>(sensors_.size()); }
  // 1-based; nullptr outside 1 to Count.
  TSensor* GetSensor(int i) const;

  void ResetAll();
  // Per sensor in order: follow the body, advance the timer, read when due.
  void Update(const TCoordinates& coordinates, const TArena& arena, double timeStep);

private:
  std::vector<std::unique_ptr<TSensor>> sensors_;
};

}  // namespace vantu
