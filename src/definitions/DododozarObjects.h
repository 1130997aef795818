#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "definitions/ObjectDefinition.h"

namespace vantu {

// "Class <name> not found": a class name that no unit registered.
class EClassNotFound : public std::runtime_error {
public:
  explicit EClassNotFound(const std::string& className);
};

// A registered class in a nested block where the parent cannot hold it:
// "Class <name> cannot be used in object <parent>".
class EClassMismatch : public std::runtime_error {
public:
  EClassMismatch(const std::string& className, const std::string& parentName);
};

using TComponentKind = std::uint8_t;
inline constexpr TComponentKind ckNone = 0;
inline constexpr TComponentKind ckBody = 1;
inline constexpr TComponentKind ckBrain = 2;
inline constexpr TComponentKind ckMotor = 3;
inline constexpr TComponentKind ckSensor = 4;
inline constexpr TComponentKind ckHormones = 5;
inline constexpr TComponentKind ckBehaviorList = 6;
inline constexpr TComponentKind ckInputVariables = 7;
inline constexpr TComponentKind ckStateVariables = 8;
inline constexpr TComponentKind ckPolynomial = 9;
inline constexpr TComponentKind ckEnergySource = 10;

// Base of every component built from a definition. Each family sets ComponentKind in its
// default constructor; Name is normally the name of the block the component was read from.
class TDododozarObject {
public:
  TDododozarObject() = default;
  virtual ~TDododozarObject() = default;

  TComponentKind ComponentKind = ckNone;
  std::string Name;

protected:
  TDododozarObject(const TDododozarObject&) = default;
  TDododozarObject& operator=(const TDododozarObject&) = default;
};

// The class registry: a process-wide table from class name (letter case ignored) to a
// factory of empty instances. Each unit registers its classes through a function of its own
// before any file is read; registering a name again replaces its factory.
using TComponentFactory = std::function<std::unique_ptr<TDododozarObject>()>;

void RegisterClass(const std::string& className, TComponentFactory factory);
template <class T>
void RegisterClass(const std::string& className) {
  RegisterClass(className, [] { return std::make_unique<T>(); });
}
void UnregisterClass(const std::string& className);
// Throws EClassNotFound.
TComponentFactory FindClass(const std::string& className);
// The name under which the component's own class was registered, as it was written there;
// empty for a class that no unit registered.
std::string RegisteredClassName(const TDododozarObject& component);
// An empty instance of the class registered under typeName; throws EClassNotFound.
std::unique_ptr<TDododozarObject> CreateComponent(const std::string& typeName);

// Hands over component as a T; throws EClassMismatch (typeName in parentName) when it is not one.
template <class T>
std::unique_ptr<T> ComponentAs(std::unique_ptr<TDododozarObject> component,
                               const std::string& typeName, const std::string& parentName) {
  T* typed = dynamic_cast<T*>(component.get());
  if (typed == nullptr) throw EClassMismatch(typeName, parentName);
  component.release();
  return std::unique_ptr<T>(typed);
}

// Homogeneous lists (behaviors, variables, hormones, polynomial terms): every nested block of
// definition, in order, is created by its class name as a T and handed to add with its block,
// which loads and keeps it. Throws EClassNotFound or EClassMismatch.
template <class T>
void CreateSubComponents(
    const TObjectDefinition& definition,
    const std::function<void(std::unique_ptr<T>, const TObjectDefinition&)>& add) {
  for (int i = 1; i <= definition.SubDefinitionCount(); ++i) {
    const TObjectDefinition& block = *definition.SubDefinition(i);
    add(ComponentAs<T>(CreateComponent(block.TypeName), block.TypeName, definition.Name), block);
  }
}

// Slots of mixed kinds (a robot's body and brain, a body's motors, sensors and battery): every
// nested block is created by its class name and handed to the handler of its ComponentKind;
// a block of a kind without handler is discarded silently.
class TComponentSlots {
public:
  using THandler = std::function<void(std::unique_ptr<TDododozarObject>, const TObjectDefinition&)>;

  TComponentSlots& On(TComponentKind kind, THandler handler);

  // A single-valued slot: the component, which must be a T, loads itself with
  // LoadFromDefinition and replaces the slot's previous one; the last block of the kind wins.
  template <class T>
  TComponentSlots& Single(TComponentKind kind, std::unique_ptr<T>& slot) {
    return OnTyped<T>(kind, [&slot](std::unique_ptr<T> component) { slot = std::move(component); });
  }

  // A list-valued slot: the component, which must be a T, loads itself with
  // LoadFromDefinition and goes to add.
  template <class T>
  TComponentSlots& Each(TComponentKind kind, std::function<void(std::unique_ptr<T>)> add) {
    return OnTyped<T>(kind, std::move(add));
  }

  // Throws EClassNotFound, EClassMismatch, or whatever a load operation throws.
  void CreateFrom(const TObjectDefinition& definition) const;

private:
  using TParentHandler =
      std::function<void(std::unique_ptr<TDododozarObject>, const TObjectDefinition& block,
                         const TObjectDefinition& parent)>;

  template <class T>
  TComponentSlots& OnTyped(TComponentKind kind, std::function<void(std::unique_ptr<T>)> keep) {
    handlers_[kind] = [keep = std::move(keep)](std::unique_ptr<TDododozarObject> component,
                                               const TObjectDefinition& block,
                                               const TObjectDefinition& parent) {
      std::unique_ptr<T> typed = ComponentAs<T>(std::move(component), block.TypeName, parent.Name);
      typed->LoadFromDefinition(block);
      keep(std::move(typed));
    };
    return *this;
  }

  std::map<TComponentKind, TParentHandler> handlers_;
};

}  // namespace vantu
