#pragma once

#include <memory>
#include <vector>

#include "definitions/DododozarObjects.h"

namespace vantu {

class TObjectDefinition;

// A motor turns a control signal and the speed of its wheel into a wheel torque. TMotor itself
// has no motor model: it is registered so that a robot file naming it gets a clear load error.
class TMotor : public TDododozarObject {
public:
  double AngularSpeed = 0.0;  // wheel speed, written by the body before each torque update
  double Torque = 0.0;        // wheel torque of the last update, read by the body

  TMotor();
  ~TMotor() override = default;
  // Copies keep the name and start at rest: speed and torque are 0.
  TMotor(const TMotor& source);
  TMotor& operator=(const TMotor&) = delete;

  static std::unique_ptr<TMotor> Create();
  virtual std::unique_ptr<TMotor> Copy() const;

  void SetAngularSpeed(double w) { AngularSpeed = w; }
  virtual void SetControlSignal(double signal);
  virtual void UpdateTorque();
  // Throws ERobotHardwareError: a plain TMotor cannot drive a wheel.
  virtual void LoadFromDefinition(const TObjectDefinition& definition);
};

// The body's motors in file order; motor 1 drives the left wheel, motor 2 the right one.
class TMotors {
public:
  void Add(std::unique_ptr<TMotor> motor);
  int Count() const { return static_cast<int>(motors_.size()); }
  // 1-based; nullptr outside 1 to Count.
  TMotor* GetMotor(int i) const;

private:
  std::vector<std::unique_ptr<TMotor>> motors_;
};

}  // namespace vantu
