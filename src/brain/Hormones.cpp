#include "brain/Hormones.h"

#include "definitions/ObjectDefinition.h"

namespace vantu {

std::unique_ptr<THormone> THormone::Create() { return std::make_unique<THormone>(); }

std::unique_ptr<THormone> THormone::CreateCopy(const THormone& source) {
  return std::make_unique<THormone>(source);
}

THormone::THormone(const THormone& source)
    : TDododozarObject(source),
      MinimumLevel(source.MinimumLevel),
      MaximumLevel(source.MaximumLevel) {}

THormones::THormones() { ComponentKind = ckHormones; }

THormones::THormones(const THormones& source) : TDododozarObject(source) {
  for (const auto& hormone : source.hormones_) Add(THormone::CreateCopy(*hormone));
}

std::unique_ptr<THormones> THormones::Create() { return std::make_unique<THormones>(); }

std::unique_ptr<THormones> THormones::CreateCopy(const THormones& source) {
  return std::make_unique<THormones>(source);
}

void THormones::LoadFromDefinition(const TObjectDefinition& definition) {
  CreateSubComponents<THormone>(
      definition, [this](std::unique_ptr<THormone> hormone, const TObjectDefinition& block) {
        hormone->Name = block.Name;
        hormone->MinimumLevel = block.GetReal("MinimumLevel");
        hormone->MaximumLevel = block.GetReal("MaximumLevel");
        Add(std::move(hormone));
      });
}

}  // namespace vantu
