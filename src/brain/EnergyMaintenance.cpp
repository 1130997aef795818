#include "brain/EnergyMaintenance.h"

namespace vantu {

TEnergyMaintenance::TEnergyMaintenance() { MotorOutputs = TVector(2); }

}  // namespace vantu
