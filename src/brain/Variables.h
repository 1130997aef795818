#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions/Cloneable.h"
#include "definitions/Link.h"
#include "definitions/DododozarObjects.h"
#include "foundations/Matrices.h"

namespace vantu {

class THormone;
class THormones;
class TObjectDefinition;
class TSensor;
class TSensors;

// A behavior's view of the world: a sensor reading or a hormone level. TVariable itself reads
// nothing; it is registered so that a robot file naming it gets a clear load error.
class TVariable : public TDododozarObject {
public:
  TVariable() = default;
  TVariable(const TVariable& source) = default;
  TVariable& operator=(const TVariable&) = delete;

  static std::unique_ptr<TVariable> Create();
  virtual std::unique_ptr<TVariable> Copy() const;

  // Throws EBrainDefinitionError in TVariable.
  virtual void LoadFromDefinition(const TObjectDefinition& definition);
  // Finds the sensor or hormone again by its exact name; unlinked when none matches.
  virtual void Link(const TSensors& sensors, const THormones& hormones);
  // The value the utility sees. Unlinked variables, and sensor variables, which serve as
  // input variables only, give 0.0.
  virtual double StateValue() { return 0.0; }
  virtual TSensor* LinkedSensor() const { return nullptr; }
  virtual THormone* LinkedHormone() const { return nullptr; }
};

// Gives a motor behavior direct access to a sensor's readings.
class TSensorVariable : public TCloneable<TSensorVariable, TVariable> {
public:
  std::string CorrespondingSensorName;
  TLink<TSensor> Sensor;  // found by Link

  TSensorVariable() = default;

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  void Link(const TSensors& sensors, const THormones& hormones) override;
  TSensor* LinkedSensor() const override { return Sensor; }
};

enum : std::uint8_t { svtExternal = 0, svtInternalPhysical = 1, svtInternalAbstract = 2 };

enum : std::uint8_t {
  rpSinglePixel = 0,
  rpAverage = 1,
  rpMaximum = 2,
  rpMinimum = 3,
  rpInvertedSinglePixelLaserRangeFinder = 4
};

// A state variable that reduces a sensor's readings to one value by its reading procedure.
class TExternalVariable : public TCloneable<TExternalVariable, TVariable> {
public:
  std::uint8_t StateVariableType = svtExternal;
  std::string CorrespondingSensorName;
  std::uint8_t ReadingProcedure = rpSinglePixel;
  TIntegerVector Pixel;  // row and column of the reading, 1-based
  double Value = 0.0;
  TLink<TSensor> Sensor;  // found by Link

  TExternalVariable() = default;
  // The value is per trial and starts at 0.0; the sensor is linked again for the copy.
  TExternalVariable(const TExternalVariable& source);

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  void Link(const TSensors& sensors, const THormones& hormones) override;
  // Value := the linked sensor's readings reduced by ReadingProcedure; 0.0 when unlinked or
  // when Pixel does not name a reading.
  void ReadValue();
  double StateValue() override;
  TSensor* LinkedSensor() const override { return Sensor; }

private:
  double PixelReading(const TMatrix& readings) const;
  double Reduce(const TMatrix& readings) const;
};

class TInternalPhysicalVariable : public TCloneable<TInternalPhysicalVariable, TExternalVariable> {
public:
  TInternalPhysicalVariable();
  TInternalPhysicalVariable(const TInternalPhysicalVariable& source) = default;
};

// Reports the level of a hormone of the brain.
class THormoneVariable : public TCloneable<THormoneVariable, TVariable> {
public:
  std::string CorrespondingHormoneName;
  TLink<THormone> Hormone;  // found by Link

  THormoneVariable() = default;

  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // When several hormones carry the name, the last one wins.
  void Link(const TSensors& sensors, const THormones& hormones) override;
  double StateValue() override;
  THormone* LinkedHormone() const override { return Hormone; }
};

class TInternalAbstractVariable : public TCloneable<TInternalAbstractVariable, THormoneVariable> {
public:
  TInternalAbstractVariable() = default;
  TInternalAbstractVariable(const TInternalAbstractVariable& source) = default;
};

// An owning list of variables, 1-based.
class TVariables : public TDododozarObject {
public:
  TVariables() = default;
  // Copies are unlinked; Link finds the copy's own sensors and hormones.
  TVariables(const TVariables& source);
  TVariables& operator=(const TVariables&) = delete;

  static std::unique_ptr<TVariables> Create();
  static std::unique_ptr<TVariables> CreateCopy(const TVariables& source);

  // Replaces the list by the variables of the nested blocks.
  void LoadFromDefinition(const TObjectDefinition& definition);
  int Count() const { return static_cast<int>(variables_.size()); }
  TVariable& Item(int index) const { return *variables_[static_cast<std::size_t>(index - 1)]; }
  void Add(std::unique_ptr<TVariable> variable) { variables_.push_back(std::move(variable)); }
  void LinkAll(const TSensors& sensors, const THormones& hormones);
  double StateValue(int index) const { return Item(index).StateValue(); }

private:
  std::vector<std::unique_ptr<TVariable>> variables_;
};

class TInputVariables : public TVariables {
public:
  TInputVariables();
  TInputVariables(const TInputVariables& source) = default;
  static std::unique_ptr<TInputVariables> Create();
  static std::unique_ptr<TInputVariables> CreateCopy(const TInputVariables& source);
};

class TStateVariables : public TVariables {
public:
  TStateVariables();
  TStateVariables(const TStateVariables& source) = default;
  static std::unique_ptr<TStateVariables> Create();
  static std::unique_ptr<TStateVariables> CreateCopy(const TStateVariables& source);
};

}  // namespace vantu
