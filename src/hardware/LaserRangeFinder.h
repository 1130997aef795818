#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "definitions/Cloneable.h"
#include "hardware/Sensors.h"

namespace vantu {

class TRayCaster;
class TSliceList;

// Measures along a fan of rays the distance to the nearest face, as a fraction of Range
// (not capped at 1; -1 where a ray hits nothing). Readings: 1 row, one column per ray.
class TLaserRangeFinder : public TCloneable<TLaserRangeFinder, TSensor> {
public:
  double MinimumRelativeAngle = 0.0;
  double MaximumRelativeAngle = 0.0;
  std::int32_t SweepDirection = 0;  // above 0: rays from the minimum angle upwards
  double Range = 0.0;               // distance that maps to the reading 1
  TVector RayAngles;                // world angle of each ray at the last reading
  // The arena's cut at the sensor's height, fetched at the first reading and kept for the
  // sensor's whole life, never replaced; never copied.
  std::unique_ptr<TSliceList> Slices;

  TLaserRangeFinder();
  ~TLaserRangeFinder() override;
  // Copies the settings and ray angles; the slices and caster belong to the arena the source
  // last read, and the copy makes its own.
  TLaserRangeFinder(const TLaserRangeFinder& source);


  // Throws ERobotHardwareError when NumberOfRayAngles is below 2.
  void LoadFromDefinition(const TObjectDefinition& definition) override;
  void Read(const TArena& arena) override;
  // Zeroes RayAngles; readings and slices stay.
  void Reset() override;

private:
  std::unique_ptr<TRayCaster> caster_;  // casts against Slices, made with them
  std::vector<double> distances_;       // of the rays at the last reading
};

}  // namespace vantu
