#include "brain/Behaviors.h"

#include <string>

#include "brain/BrainError.h"
#include "brain/Hormones.h"
#include "definitions/ObjectDefinition.h"
#include "brain/Genome.h"
#include "brain/LirraBrainGenes.h"
#include "foundations/Assertion.h"
#include "hardware/Motors.h"
#include "hardware/Sensors.h"

namespace vantu {

namespace {
// Level only indents the description, one blank per level; a larger one from a file would
// make every description line take memory without bound.
constexpr int maximumLevel = 1000;
}  // namespace

TBehavior::TBehavior()
    : InputVariables(TInputVariables::Create()),
      StateVariables(TStateVariables::Create()),
      UtilityFunction(TPolynomial::Create()),
      SubBehaviors(TBehaviorList::Create()) {}

TBehavior::~TBehavior() = default;

TBehavior::TBehavior(const TBehavior& source)
    : TDododozarObject(source),
      InputVariables(TInputVariables::CreateCopy(*source.InputVariables)),
      StateVariables(TStateVariables::CreateCopy(*source.StateVariables)),
      UtilityFunction(TPolynomial::CreateCopy(*source.UtilityFunction)),
      SubBehaviors(TBehaviorList::CreateCopy(*source.SubBehaviors)),
      Level(source.Level) {}

std::unique_ptr<TBehavior> TBehavior::Create() { return std::make_unique<TBehavior>(); }

std::unique_ptr<TBehavior> TBehavior::CreateCopy(const TBehavior& source) { return source.Copy(); }

std::unique_ptr<TBehavior> TBehavior::Copy() const { return std::make_unique<TBehavior>(*this); }

void TBehavior::LoadFromDefinition(const TObjectDefinition& definition) {
  Name = definition.Name;
  TComponentSlots()
      .Single<TBehaviorList>(ckBehaviorList, SubBehaviors)
      .Single<TInputVariables>(ckInputVariables, InputVariables)
      .Single<TStateVariables>(ckStateVariables, StateVariables)
      .Single<TPolynomial>(ckPolynomial, UtilityFunction)
      .CreateFrom(definition);
}

void TBehavior::Link(const TSensors& sensors, const THormones& hormones) {
  StateVariables->LinkAll(sensors, hormones);
  InputVariables->LinkAll(sensors, hormones);
  for (int i = 1; i <= SubBehaviors->Count(); ++i) SubBehaviors->Item(i).Link(sensors, hormones);
}

void TBehavior::Activate() {
  ActivationTime = 0.0;
  Active = true;
  setHormone(1.0);
}

void TBehavior::Step(double timeStep, TRandom&) { ActivationTime = ActivationTime + timeStep; }

void TBehavior::Deactivate() {
  Active = false;
  TotalActiveTime = TotalActiveTime + ActivationTime;
  setHormone(0.0);
}

bool TBehavior::HasSubBehaviors() const { return SubBehaviors->Count() > 0; }

void TBehavior::SetUtilityFunction(const TPolynomial& polynomial) {
  UtilityFunction = TPolynomial::CreateCopy(polynomial);
}

void TBehavior::ComputeUtility() {
  const int count = StateVariables->Count();
  if (stateValues_.Length() != count) stateValues_ = TVector(count);
  for (int i = 1; i <= count; ++i) stateValues_.Elements(i) = StateVariables->StateValue(i);
  Utility = UtilityFunction->Evaluate(stateValues_);
  for (int i = 1; i <= SubBehaviors->Count(); ++i) SubBehaviors->Item(i).ComputeUtility();
}

void TBehavior::BuildGenome(TGenome& genome, int degree, double coefficientRange,
                            TRandom& random) const {
  genome.AddGene(TLirraGene::Create(StateVariables->Count(), degree, coefficientRange, random));
  for (int i = 1; i <= SubBehaviors->Count(); ++i) {
    SubBehaviors->Item(i).BuildGenome(genome, degree, coefficientRange, random);
  }
}

std::int64_t TBehavior::RandomTermCount(int degree, std::int64_t limit) const {
  std::int64_t count = TPolynomial::RandomTermCount(StateVariables->Count(), degree, limit);
  for (int i = 1; i <= SubBehaviors->Count() && count <= limit; ++i) {
    count += SubBehaviors->Item(i).RandomTermCount(degree, limit - count);
  }
  return count;
}

void TBehavior::ApplyGenome(const TGenome& genome, int& position) {
  position = position + 1;
  const auto* gene = dynamic_cast<const TLirraGene*>(&genome.GetGene(position));
  Assert(gene != nullptr && gene->Polynomial != nullptr);
  SetUtilityFunction(*gene->Polynomial);
  for (int i = 1; i <= SubBehaviors->Count(); ++i)
    SubBehaviors->Item(i).ApplyGenome(genome, position);
}

void TBehavior::AppendUtilities(TVector& utilities) const {
  utilities.Append(Utility);
  for (int i = 1; i <= SubBehaviors->Count(); ++i) SubBehaviors->Item(i).AppendUtilities(utilities);
}

void TBehavior::Describe(std::vector<std::string>& lines) const {
  const std::string indent(static_cast<std::size_t>(Level > 1 ? Level - 1 : 0), ' ');
  lines.push_back(indent + UtilityFunction->Text + " " + Name);
  for (int i = 1; i <= SubBehaviors->Count(); ++i) SubBehaviors->Item(i).Describe(lines);
}

TSensor* TBehavior::InputSensor() const {
  return InputVariables->Count() >= 1 ? InputVariables->Item(1).LinkedSensor() : nullptr;
}

void TBehavior::setHormone(double level) const {
  const int position = static_cast<int>(HormoneSlot());
  if (position < 1 || position > StateVariables->Count()) return;
  if (THormone* hormone = StateVariables->Item(position).LinkedHormone()) hormone->Level = level;
}

TMotorBehavior::TMotorBehavior(const TMotorBehavior& source)
    : TCloneable(source), MotorOutputs(source.MotorOutputs.Length()) {}

void TMotorBehavior::ApplyMotorOutputs(const TMotors& motors) const {
  for (int i = 1; i <= MotorOutputs.Length() && i <= motors.Count(); ++i) {
    motors.GetMotor(i)->SetControlSignal(MotorOutputs.Elements(i));
  }
}

void TMotorBehavior::SetOutputs(double motor1, double motor2) {
  MotorOutputs.Elements(1) = motor1;
  MotorOutputs.Elements(2) = motor2;
}

TBehaviorList::TBehaviorList() { ComponentKind = ckBehaviorList; }

TBehaviorList::TBehaviorList(const TBehaviorList& source)
    : TDododozarObject(source), Level(source.Level) {
  for (const auto& behavior : source.behaviors_) Add(behavior->Copy());
}

std::unique_ptr<TBehaviorList> TBehaviorList::Create() { return std::make_unique<TBehaviorList>(); }

std::unique_ptr<TBehaviorList> TBehaviorList::CreateCopy(const TBehaviorList& source) {
  return std::make_unique<TBehaviorList>(source);
}

void TBehaviorList::LoadFromDefinition(const TObjectDefinition& definition) {
  Name = definition.Name;
  Level = definition.GetInteger("Level");
  if (Level > maximumLevel) {
    throw EBrainDefinitionError("Behavior list " + Name + " has Level " + std::to_string(Level) +
                                "; at most " + std::to_string(maximumLevel) + " is allowed");
  }
  Clear();
  CreateSubComponents<TBehavior>(
      definition, [this](std::unique_ptr<TBehavior> behavior, const TObjectDefinition& block) {
        behavior->LoadFromDefinition(block);
        behavior->SetLevel(Level);
        Add(std::move(behavior));
      });
}

int TBehaviorList::IndexOfMaxUtility() const {
  if (Count() < 2) return 1;
  int best = 1;
  for (int i = 2; i <= Count(); ++i) {
    if (Item(i).Utility > Item(best).Utility) best = i;
  }
  return best;
}

}  // namespace vantu
