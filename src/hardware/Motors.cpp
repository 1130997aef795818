#include "hardware/Motors.h"

#include <string>

#include "definitions/ObjectDefinition.h"
#include "hardware/HardwareError.h"

namespace vantu {

TMotor::TMotor() { ComponentKind = ckMotor; }

TMotor::TMotor(const TMotor& source) : TMotor() { Name = source.Name; }

std::unique_ptr<TMotor> TMotor::Create() { return std::make_unique<TMotor>(); }

std::unique_ptr<TMotor> TMotor::Copy() const { return std::make_unique<TMotor>(*this); }

void TMotor::SetControlSignal(double /*signal*/) {}

void TMotor::UpdateTorque() {}

void TMotor::LoadFromDefinition(const TObjectDefinition& definition) {
  throw ERobotHardwareError("Motor " + definition.Name +
                            ": class TMotor has no motor model; use a motor class such as "
                            "TDCMotor");
}

void TMotors::Add(std::unique_ptr<TMotor> motor) { motors_.push_back(std::move(motor)); }

TMotor* TMotors::GetMotor(int i) const {
  if (i < 1 || i > Count()) return nullptr;
  return motors_[static_cast<std::size_t>(i - 1)].get();
}

}  // namespace vantu
