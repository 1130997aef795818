#include "definitions/ObjectDefinition.h"

#include "definitions/TextConversion.h"

namespace vantu {

namespace {

constexpr const char* missingText = "Property not found!";

double RealOf(const TTokenRec& value) {
  switch (value.Kind) {
    case tkString:
      return TextToReal(value.Text);
    case tkInteger:
      return value.IntValue;
    case tkReal:
      return value.RealValue;
    case tkBoolean:
      return (value.IntValue & 0xFF) != 0 ? 1.0 : -1.0;
    default:
      return 0.0;
  }
}

std::int32_t IntegerOf(const TTokenRec& value) {
  switch (value.Kind) {
    case tkString:
      return TextToInteger32(value.Text);
    case tkInteger:
      return value.IntValue;
    case tkReal:
      return RoundRealToInteger(value.RealValue);
    case tkBoolean:
      return (value.IntValue & 0xFF) != 0 ? 1 : -1;
    default:
      return 0;
  }
}

std::string StringOf(const TTokenRec& value) {
  switch (value.Kind) {
    case tkString:
      return value.Text;
    case tkInteger:
      return std::to_string(value.IntValue);
    case tkReal:
      return RealToText(value.RealValue);
    case tkBoolean:
      return (value.IntValue & 0xFF) != 0 ? "TRUE" : "FALSE";
    default:
      return value.Text;
  }
}

}  // namespace

const TTokenRec* TObjectProperty::Value(int index) const {
  if (index < 1 || index > ValueCount()) return nullptr;
  return &values_[static_cast<std::size_t>(index - 1)];
}

const TObjectProperty* TObjectPropertyList::Item(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return &items_[static_cast<std::size_t>(index - 1)];
}

void TObjectPropertyList::Add(TObjectProperty property) {
  firstIndex_.try_emplace(LowerCase(property.Name), Count() + 1);
  items_.push_back(std::move(property));
}

int TObjectPropertyList::IndexOf(const std::string& name) const {
  const auto found = firstIndex_.find(LowerCase(name));
  return found == firstIndex_.end() ? -1 : found->second;
}

void TObjectPropertyList::Clear() {
  items_.clear();
  firstIndex_.clear();
}

TObjectDefinition& TObjectDefinition::operator=(const TObjectDefinition& other) {
  Assign(other);
  return *this;
}

TObjectDefinition& TObjectDefinition::AddSubDefinition(
    std::unique_ptr<TObjectDefinition> definition) {
  subDefinitions_.push_back(std::move(definition));
  return *subDefinitions_.back();
}

const TObjectDefinition* TObjectDefinition::SubDefinition(int index) const {
  if (index < 1 || index > SubDefinitionCount()) return nullptr;
  return subDefinitions_[static_cast<std::size_t>(index - 1)].get();
}

const TObjectProperty* TObjectDefinition::ValuesOf(const std::string& name) const {
  const TObjectProperty* property = Properties.Item(Properties.IndexOf(name));
  if (property == nullptr || property->ValueCount() == 0) return nullptr;
  return property;
}

double TObjectDefinition::GetReal(const std::string& name) const {
  const TObjectProperty* property = ValuesOf(name);
  return property == nullptr ? 0.0 : RealOf(*property->Value(1));
}

std::int32_t TObjectDefinition::GetInteger(const std::string& name) const {
  const TObjectProperty* property = ValuesOf(name);
  return property == nullptr ? 0 : IntegerOf(*property->Value(1));
}

std::string TObjectDefinition::GetString(const std::string& name) const {
  const TObjectProperty* property = ValuesOf(name);
  return property == nullptr ? missingText : StringOf(*property->Value(1));
}

void TObjectDefinition::GetVector(const std::string& name, TVector& vector) const {
  const TObjectProperty* property = ValuesOf(name);
  if (property == nullptr) return;
  if (vector.Length() != property->ValueCount()) vector.SetLength(property->ValueCount());
  for (int i = 1; i <= property->ValueCount(); ++i)
    vector.Elements(i) = RealOf(*property->Value(i));
}

void TObjectDefinition::GetIntegerVector(const std::string& name, TIntegerVector& vector) const {
  const TObjectProperty* property = ValuesOf(name);
  if (property == nullptr) return;
  if (vector.Count() != property->ValueCount()) vector.SetLength(property->ValueCount());
  for (int i = 1; i <= property->ValueCount(); ++i)
    vector.Elements(i) = IntegerOf(*property->Value(i));
}

void TObjectDefinition::Assign(const TObjectDefinition& other) {
  if (&other == this) return;
  Clear();
  Name = other.Name;
  TypeName = other.TypeName;
  Properties.Assign(other.Properties);
  for (const auto& sub : other.subDefinitions_) {
    subDefinitions_.push_back(std::make_unique<TObjectDefinition>(*sub));
  }
}

void TObjectDefinition::Merge(const TObjectDefinition& other) {
  if (&other == this) return;
  for (int i = 1; i <= other.PropertyCount(); ++i) {
    const TObjectProperty& property = *other.PropertyByIndex(i);
    if (!HasProperty(property.Name)) Properties.Add(property);
  }
  for (const auto& sub : other.subDefinitions_) {
    subDefinitions_.push_back(std::make_unique<TObjectDefinition>(*sub));
  }
}

void TObjectDefinition::Clear() {
  subDefinitions_.clear();
  Properties.Clear();
}

}  // namespace vantu
