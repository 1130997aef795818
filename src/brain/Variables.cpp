#include "brain/Variables.h"

#include <array>

#include "brain/BrainError.h"
#include "brain/Hormones.h"
#include "definitions/ObjectDefinition.h"
#include "definitions/TextConversion.h"
#include "hardware/Sensors.h"

namespace vantu {

namespace {

constexpr std::array<const char*, 3> stateVariableTypeNames = {"svtExternal", "svtInternalPhysical",
                                                               "svtInternalAbstract"};
constexpr std::array<const char*, 5> readingProcedureNames = {
    "rpSinglePixel", "rpAverage", "rpMaximum", "rpMinimum",
    "rpInvertedSinglePixelLaserRangeFinder"};

// An enumeration word of the file sets code; an unknown or missing word leaves it unchanged.
template <std::size_t N>
void ReadEnumeration(const TObjectDefinition& definition, const std::string& key,
                     const std::array<const char*, N>& names, std::uint8_t& code) {
  const std::string word = definition.GetString(key);
  for (std::size_t i = 0; i < N; ++i) {
    if (SameText(word, names[i])) code = static_cast<std::uint8_t>(i);
  }
}

TSensor* SensorNamed(const TSensors& sensors, const std::string& name) {
  for (int i = 1; i <= sensors.Count(); ++i) {
    if (sensors.GetSensor(i)->Name == name) return sensors.GetSensor(i);
  }
  return nullptr;
}

bool HasReadings(const TMatrix& readings) { return readings.Rows() > 0 && readings.Columns() > 0; }

}  // namespace

std::unique_ptr<TVariable> TVariable::Create() { return std::make_unique<TVariable>(); }

std::unique_ptr<TVariable> TVariable::Copy() const { return std::make_unique<TVariable>(*this); }

void TVariable::LoadFromDefinition(const TObjectDefinition& definition) {
  throw EBrainDefinitionError("Variable " + definition.Name + ": class " + definition.TypeName +
                              " reads nothing; use a sensor, external, internal physical or "
                              "internal abstract variable");
}

void TVariable::Link(const TSensors&, const THormones&) {}

void TSensorVariable::LoadFromDefinition(const TObjectDefinition& definition) {
  CorrespondingSensorName = definition.GetString("CorrespondingSensorName");
}

void TSensorVariable::Link(const TSensors& sensors, const THormones&) {
  Sensor = SensorNamed(sensors, CorrespondingSensorName);
}

TExternalVariable::TExternalVariable(const TExternalVariable& source)
    : TCloneable(source),
      StateVariableType(source.StateVariableType),
      CorrespondingSensorName(source.CorrespondingSensorName),
      ReadingProcedure(source.ReadingProcedure),
      Pixel(source.Pixel) {}

void TExternalVariable::LoadFromDefinition(const TObjectDefinition& definition) {
  ReadEnumeration(definition, "StateVariableType", stateVariableTypeNames, StateVariableType);
  CorrespondingSensorName = definition.GetString("CorrespondingSensorName");
  ReadEnumeration(definition, "ReadingProcedure", readingProcedureNames, ReadingProcedure);
  definition.GetIntegerVector("Pixel", Pixel);
}

void TExternalVariable::Link(const TSensors& sensors, const THormones&) {
  Sensor = SensorNamed(sensors, CorrespondingSensorName);
}

double TExternalVariable::PixelReading(const TMatrix& readings) const {
  if (Pixel.Count() < 2) return 0.0;
  const int row = Pixel.Elements(1);
  const int column = Pixel.Elements(2);
  if (row < 1 || row > readings.Rows() || column < 1 || column > readings.Columns()) return 0.0;
  return readings.Elements(row, column);
}

double TExternalVariable::Reduce(const TMatrix& readings) const {
  switch (ReadingProcedure) {
    case rpAverage:
      return readings.MeanOfPositive();
    case rpMaximum:
      return HasReadings(readings) ? readings.Max() : 0.0;
    case rpMinimum:
      return HasReadings(readings) ? readings.Min() : 0.0;
    case rpInvertedSinglePixelLaserRangeFinder: {
      const double reading = PixelReading(readings);
      return reading > 0.0 ? 1.0 - reading : 0.0;
    }
    default:
      return PixelReading(readings);
  }
}

void TExternalVariable::ReadValue() { Value = Sensor ? Reduce(Sensor->Readings) : 0.0; }

double TExternalVariable::StateValue() {
  ReadValue();
  return Value;
}

TInternalPhysicalVariable::TInternalPhysicalVariable() { StateVariableType = svtInternalPhysical; }

void THormoneVariable::LoadFromDefinition(const TObjectDefinition& definition) {
  CorrespondingHormoneName = definition.GetString("CorrespondingHormoneName");
}

void THormoneVariable::Link(const TSensors&, const THormones& hormones) {
  Hormone = nullptr;
  for (int i = 1; i <= hormones.Count(); ++i) {
    if (hormones.Item(i).Name == CorrespondingHormoneName) Hormone = &hormones.Item(i);
  }
}

double THormoneVariable::StateValue() { return Hormone ? Hormone->Level : 0.0; }

std::unique_ptr<TVariables> TVariables::Create() { return std::make_unique<TVariables>(); }

std::unique_ptr<TVariables> TVariables::CreateCopy(const TVariables& source) {
  return std::make_unique<TVariables>(source);
}

TVariables::TVariables(const TVariables& source) : TDododozarObject(source) {
  for (const auto& variable : source.variables_) Add(variable->Copy());
}

void TVariables::LoadFromDefinition(const TObjectDefinition& definition) {
  variables_.clear();
  CreateSubComponents<TVariable>(
      definition, [this](std::unique_ptr<TVariable> variable, const TObjectDefinition& block) {
        variable->Name = block.Name;  // what a utility formula calls it
        variable->LoadFromDefinition(block);
        Add(std::move(variable));
      });
}

void TVariables::LinkAll(const TSensors& sensors, const THormones& hormones) {
  for (const auto& variable : variables_) variable->Link(sensors, hormones);
}

TInputVariables::TInputVariables() { ComponentKind = ckInputVariables; }

std::unique_ptr<TInputVariables> TInputVariables::Create() {
  return std::make_unique<TInputVariables>();
}

std::unique_ptr<TInputVariables> TInputVariables::CreateCopy(const TInputVariables& source) {
  return std::make_unique<TInputVariables>(source);
}

TStateVariables::TStateVariables() { ComponentKind = ckStateVariables; }

std::unique_ptr<TStateVariables> TStateVariables::Create() {
  return std::make_unique<TStateVariables>();
}

std::unique_ptr<TStateVariables> TStateVariables::CreateCopy(const TStateVariables& source) {
  return std::make_unique<TStateVariables>(source);
}

}  // namespace vantu
