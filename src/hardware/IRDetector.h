#pragma once

#include <memory>
#include <vector>

#include "definitions/Cloneable.h"
#include "hardware/Sensors.h"

namespace vantu {

class TIRBeacon;
class TRayCaster;
class TSliceList;

// Cone-shaped infrared beacon detector in the floor plane. Its one reading is the mean of the
// capped inverse-square signals of the active beacons it sees in its cone with nothing between.
class TIRDetector : public TCloneable<TIRDetector, TSensor> {
public:
  double OpeningAngle = 0.0;  // full opening angle of the cone
  // Distance to the last beacon inside the cone at the last reading; 1e10 when that beacon
  // was hidden or none lay inside the cone.
  double BeaconDistance = 0.0;
  double MaximumSignalValue = 0.0;  // cap of one beacon's signal
  // The arena's cut at the sensor's height, fetched at the first reading and never replaced;
  // never copied.
  std::unique_ptr<TSliceList> Slices;

  TIRDetector();
  ~TIRDetector() override;
  // Copies the settings only: the beacons, slices and caster belong to the arena the source
  // last read, and the copy collects its own at its first reading.
  TIRDetector(const TIRDetector& source);


  void LoadFromDefinition(const TObjectDefinition& definition) override;
  void Read(const TArena& arena) override;

  // The arena's beacons in arena order, collected at the first reading (not owned).
  int BeaconCount() const { return static_cast<int>(beacons_.size()); }

private:
  void CollectFromArena(const TArena& arena);
  // Whether a face cut at the sensor's height lies nearer than Distance in that direction.
  bool Hidden(double x0, double y0, double direction, double distance);

  std::vector<const TIRBeacon*> beacons_;
  std::unique_ptr<TRayCaster> caster_;  // casts against Slices, made at the first sight test
  bool casterAimed_ = false;            // at the position of this reading
};

}  // namespace vantu
