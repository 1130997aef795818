#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "brain/Polynomial.h"
#include "brain/Variables.h"
#include "definitions/Cloneable.h"
#include "definitions/DododozarObjects.h"
#include "foundations/Matrices.h"

namespace vantu {

class TBehaviorList;
class TGenome;
class THormones;
class TMotors;
class TMotorBehavior;
class TObjectDefinition;
class TRandom;
class TSensor;
class TSensors;

// The state variable at which a behavior that signals its activity finds its hormone: raised to
// 1.0 when the behavior is activated and back to 0.0 when it is deactivated.
enum class THormoneSlot { None = 0, Charging = 1, AvoidanceAndEnergy = 2 };

// A node of the brain's behavior tree. Its utility is its polynomial at its state variables;
// only the selected leaf is stepped.
class TBehavior : public TDododozarObject {
public:
  double ActivationTime = 0.0;   // time in the current activation
  double TotalActiveTime = 0.0;  // sum over finished activations
  std::unique_ptr<TInputVariables> InputVariables;
  std::unique_ptr<TStateVariables> StateVariables;  // x1, x2, ... of the utility function
  std::unique_ptr<TPolynomial> UtilityFunction;
  std::unique_ptr<TBehaviorList> SubBehaviors;  // empty for a leaf
  bool Active = false;
  int Level = 0;
  double Utility = 0.0;

  TBehavior();
  ~TBehavior() override;
  // Variables, polynomial, level, name and sub-behaviors; activation, times and utility are per
  // trial and start inactive at 0.0, and the variables are linked again for the copy.
  TBehavior(const TBehavior& source);
  TBehavior& operator=(const TBehavior&) = delete;

  static std::unique_ptr<TBehavior> Create();
  static std::unique_ptr<TBehavior> CreateCopy(const TBehavior& source);
  virtual std::unique_ptr<TBehavior> Copy() const;

  virtual void LoadFromDefinition(const TObjectDefinition& definition);
  // State variables, input variables, then every sub-behavior.
  virtual void Link(const TSensors& sensors, const THormones& hormones);
  // Also raises the behavior's hormone, when it has one.
  virtual void Activate();
  // The leaf's step of a trial; random is the trial's source for any decision it draws.
  virtual void Step(double timeStep, TRandom& random);
  // Also lowers the behavior's hormone, when it has one.
  virtual void Deactivate();
  // The behavior as a motor behavior, if it is one; the brain asks its leaf at every step.
  virtual const TMotorBehavior* AsMotorBehavior() const { return nullptr; }

  bool HasSubBehaviors() const;
  void SetLevel(int level) { Level = level; }
  // Replaces the utility function by a copy of polynomial.
  void SetUtilityFunction(const TPolynomial& polynomial);

  // Tree operations, each on the behavior first and then on its sub-behaviors (pre-order).
  void ComputeUtility();
  // Appends one new gene per behavior, drawn for its number of state variables.
  void BuildGenome(TGenome& genome, int degree, double coefficientRange, TRandom& random) const;
  // The terms BuildGenome would draw for this behavior and its sub-behaviors; counting stops
  // once it exceeds limit.
  std::int64_t RandomTermCount(int degree, std::int64_t limit) const;
  // Each behavior takes gene position + 1 and advances position. Throws EAssertionFailed when
  // the genome holds too few genes or a gene without a polynomial.
  void ApplyGenome(const TGenome& genome, int& position);
  void AppendUtilities(TVector& utilities) const;
  // One line per behavior: Level - 1 blanks, the utility function's text, a blank, the name.
  void Describe(std::vector<std::string>& lines) const;

protected:
  // The sensor of input variable 1, or nullptr when there is none.
  TSensor* InputSensor() const;
  virtual THormoneSlot HormoneSlot() const { return THormoneSlot::None; }

private:
  // Sets the hormone read at the behavior's slot; nothing when no linked hormone is there.
  void setHormone(double level) const;

  TVector stateValues_;  // ComputeUtility's x1, x2, ..., kept to spare an allocation a step
};

// Chooses among its sub-behaviors; changes nothing else.
class TCognitiveBehavior : public TCloneable<TCognitiveBehavior, TBehavior> {
public:
  TCognitiveBehavior() = default;
  TCognitiveBehavior(const TCognitiveBehavior& source) = default;
};

// A behavior that drives the body's motors when it is the selected leaf.
class TMotorBehavior : public TCloneable<TMotorBehavior, TBehavior> {
public:
  TVector MotorOutputs;  // element i for motor i of the body

  TMotorBehavior() = default;
  // The outputs are per trial: the copy's have the source's length and are 0.0.
  TMotorBehavior(const TMotorBehavior& source);
  // The copy's outputs have the source's length and are 0.0.

  // Motor i gets MotorOutputs(i) as its control signal; outputs beyond the motors are unused.
  virtual void ApplyMotorOutputs(const TMotors& motors) const;
  const TMotorBehavior* AsMotorBehavior() const override { return this; }

protected:
  void SetOutputs(double motor1, double motor2);
};

// The behaviors of one level of the tree, 1-based.
class TBehaviorList : public TDododozarObject {
public:
  int Level = 0;

  TBehaviorList();
  TBehaviorList(const TBehaviorList& source);
  TBehaviorList& operator=(const TBehaviorList&) = delete;

  static std::unique_ptr<TBehaviorList> Create();
  static std::unique_ptr<TBehaviorList> CreateCopy(const TBehaviorList& source);

  // Every nested block must be a behavior; it takes the list's Level.
  void LoadFromDefinition(const TObjectDefinition& definition);
  int Count() const { return static_cast<int>(behaviors_.size()); }
  TBehavior& Item(int index) const { return *behaviors_[static_cast<std::size_t>(index - 1)]; }
  void Add(std::unique_ptr<TBehavior> behavior) { behaviors_.push_back(std::move(behavior)); }
  void Clear() { behaviors_.clear(); }
  // The first position of the greatest utility; 1 when the list holds fewer than two.
  int IndexOfMaxUtility() const;

private:
  std::vector<std::unique_ptr<TBehavior>> behaviors_;
};

}  // namespace vantu
