#pragma once

#include <memory>

#include "definitions/Cloneable.h"
#include "hardware/Body.h"
#include "hardware/Wheels.h"

namespace vantu {

// Round robot with two driven wheels on a common axis, moved by its two motors' torques
// through first-order equations of motion (semi-implicit Euler).
class TDifferentiallySteeredBody : public TCloneable<TDifferentiallySteeredBody, TBody> {
public:
  double Speed = 0.0;  // forward speed along the heading, negative when reversing
  double Mass = 0.0;
  double Radius = 0.0;  // collision radius; half of it is each wheel's lever arm
  double MomentOfInertia = 0.0;
  TWheel LeftWheel;
  TWheel RightWheel;
  double Height = 0.0;
  bool HasMoved = false;          // false after Reset, true after the first Move
  double EffectiveMass = 0.0;     // Mass x left wheel radius
  double EffectiveInertia = 0.0;  // left wheel radius x MomentOfInertia / Radius^2
  double Alpha = 0.0;             // damping of the forward motion
  double Beta = 0.0;              // damping of the turning motion

  TDifferentiallySteeredBody();
  ~TDifferentiallySteeredBody() override;
  TDifferentiallySteeredBody(const TDifferentiallySteeredBody& source);


  // Throws ERobotHardwareError when the block does not give two motors.
  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // One semi-implicit Euler step under the torques left by UpdateMotors; also drains the
  // battery. The arena is not consulted.
  void Move(const TArena& arena, double timeStep) override;
  // Hands each motor its wheel's speed, then updates motor 1's torque and motor 2's.
  void UpdateMotors() override;
  void Reset() override;
  // Also places the collision cylinder at the start position with the body's size.
  void ConnectComponents() override;

  void ComputeDerivedParameters();
};

}  // namespace vantu
