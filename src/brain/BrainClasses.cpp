#include "brain/BrainClasses.h"

#include "brain/Behaviors.h"
#include "brain/Brain.h"
#include "brain/EnergyMaintenance.h"
#include "brain/Hormones.h"
#include "brain/LocateCornerBehavior.h"
#include "brain/ObstacleAvoidance.h"
#include "brain/Polynomial.h"
#include "brain/SimpleChargingBehavior.h"
#include "brain/SimpleWanderingBehavior.h"
#include "brain/StraightLineNavigation.h"
#include "brain/TurnBehavior.h"
#include "brain/Variables.h"
#include "definitions/DododozarObjects.h"

namespace vantu {

void RegisterBrainClasses() {
  RegisterClass<THormone>("THormone");
  RegisterClass<THormones>("THormones");

  RegisterClass<TVariable>("TVariable");
  RegisterClass<TVariables>("TVariables");
  RegisterClass<TExternalVariable>("TExternalVariable");
  RegisterClass<TSensorVariable>("TSensorVariable");
  RegisterClass<TInternalPhysicalVariable>("TInternalPhysicalVariable");
  RegisterClass<TInternalAbstractVariable>("TInternalAbstractVariable");
  RegisterClass<TInputVariables>("TInputVariables");
  RegisterClass<TStateVariables>("TStateVariables");

  RegisterClass<TPolynomial>("TPolynomial");
  RegisterClass<TPolynomialTerm>("TPolynomialTerm");

  RegisterClass<TBrain>("TBrain");
  RegisterClass<TBehaviorList>("TBehaviorList");
  RegisterClass<TBehavior>("TBehavior");
  RegisterClass<TCognitiveBehavior>("TCognitiveBehavior");
  RegisterClass<TMotorBehavior>("TMotorBehavior");

  RegisterClass<TSimpleWanderingBehavior>("TSimpleWanderingBehavior");
  RegisterClass<TObstacleAvoidance>("TObstacleAvoidance");
  RegisterClass<TTurnBehavior>("TTurnBehavior");
  RegisterClass<TLocateCornerBehavior>("TLocateCornerBehavior");
  RegisterClass<TEnergyMaintenance>("TEnergyMaintenance");
  RegisterClass<TStraightLineNavigation>("TStraightLineNavigation");
  RegisterClass<TSimpleChargingBehavior>("TSimpleChargingBehavior");
}

}  // namespace vantu
