#include "definitions/DododozarObjects.h"

#include <mutex>
#include <typeindex>

#include "definitions/TextConversion.h"

namespace vantu {

namespace {

struct TClassRegistry {
  std::mutex mutex;
  std::map<std::string, TComponentFactory> factories;  // by lower-cased class name
  std::map<std::type_index, std::string> names;        // by the class the factory makes
};

TClassRegistry& Registry() {
  static TClassRegistry registry;
  return registry;
}

}  // namespace

EClassNotFound::EClassNotFound(const std::string& className)
    : std::runtime_error("Class " + className + " not found") {}

EClassMismatch::EClassMismatch(const std::string& className, const std::string& parentName)
    : std::runtime_error("Class " + className + " cannot be used in object " + parentName) {}

void RegisterClass(const std::string& className, TComponentFactory factory) {
  const std::unique_ptr<TDododozarObject> sample = factory();
  TClassRegistry& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  registry.names[std::type_index(typeid(*sample))] = className;
  registry.factories[LowerCase(className)] = std::move(factory);
}

std::string RegisteredClassName(const TDododozarObject& component) {
  TClassRegistry& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  const auto found = registry.names.find(std::type_index(typeid(component)));
  return found == registry.names.end() ? std::string() : found->second;
}

void UnregisterClass(const std::string& className) {
  TClassRegistry& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  registry.factories.erase(LowerCase(className));
  std::erase_if(registry.names,
                [&](const auto& entry) { return SameText(entry.second, className); });
}

TComponentFactory FindClass(const std::string& className) {
  TClassRegistry& registry = Registry();
  const std::lock_guard lock(registry.mutex);
  const auto found = registry.factories.find(LowerCase(className));
  if (found == registry.factories.end()) throw EClassNotFound(className);
  return found->second;
}

std::unique_ptr<TDododozarObject> CreateComponent(const std::string& typeName) {
  return FindClass(typeName)();
}

TComponentSlots& TComponentSlots::On(TComponentKind kind, THandler handler) {
  handlers_[kind] = [handler = std::move(handler)](
                        std::unique_ptr<TDododozarObject> component, const TObjectDefinition& block,
                        const TObjectDefinition&) { handler(std::move(component), block); };
  return *this;
}

void TComponentSlots::CreateFrom(const TObjectDefinition& definition) const {
  for (int i = 1; i <= definition.SubDefinitionCount(); ++i) {
    const TObjectDefinition& block = *definition.SubDefinition(i);
    std::unique_ptr<TDododozarObject> component = CreateComponent(block.TypeName);
    const auto handler = handlers_.find(component->ComponentKind);
    if (handler != handlers_.end()) handler->second(std::move(component), block, definition);
  }
}

}  // namespace vantu
