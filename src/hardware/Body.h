#pragma once

#include <memory>

#include "arena/Shapes.h"
#include "definitions/DododozarObjects.h"
#include "foundations/Coordinates.h"
#include "foundations/Matrices.h"
#include "hardware/EnergySource.h"
#include "hardware/Motors.h"
#include "hardware/Sensors.h"

namespace vantu {

class TArena;
class TObjectDefinition;

// The robot's physical part: owns sensors, motors and battery, knows its pose and carries
// the collision cylinder. TBody does the bookkeeping common to all bodies but cannot move;
// it is registered so that a robot file naming it gets a clear load error.
class TBody : public TDododozarObject {
public:
  TSensors Sensors;
  TMotors Motors;  // motor 1 drives the left wheel, motor 2 the right one
  std::unique_ptr<TEnergySource> EnergySource;
  TCoordinates Coordinates;
  TVector InitialPosition{3};
  std::unique_ptr<TCylindricalShape> Shape;  // collision shape; none for a plain TBody
  double DistanceTraveled = 0.0;             // signed path length since the last reset

  TBody();
  ~TBody() override;
  // Copies pose, start position, sensors, motors and battery; the distance starts at 0.
  TBody(const TBody& source);
  TBody& operator=(const TBody&) = delete;

  static std::unique_ptr<TBody> Create();
  virtual std::unique_ptr<TBody> Copy() const;

  // Throws ERobotHardwareError: a plain TBody cannot move.
  virtual void LoadFromDefinition(const TObjectDefinition& definition);
  virtual void Move(const TArena& arena, double timeStep);
  virtual void UpdateMotors() {}
  TVector& GetPosition() { return Coordinates.Position; }
  // Back to the start: pose, distance, sensors and battery. Motor states are kept.
  virtual void Reset();
  // Gives the first battery sensor the body's battery.
  virtual void ConnectComponents();

protected:
  // The keys and nested blocks every body reads: start position, motors, sensors, battery.
  void LoadComponents(const TObjectDefinition& definition);
};

}  // namespace vantu
