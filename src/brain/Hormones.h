#pragma once

#include <memory>
#include <vector>

#include "definitions/DododozarObjects.h"

namespace vantu {

class TObjectDefinition;

// A named level that behaviors set on activation and deactivation. The bounds are kept and
// copied but never applied.
class THormone : public TDododozarObject {
public:
  double Level = 0.0;
  double MinimumLevel = 0.0;
  double MaximumLevel = 0.0;

  THormone() = default;
  THormone(const THormone& source);
  THormone& operator=(const THormone&) = delete;

  static std::unique_ptr<THormone> Create();
  // Name and bounds; the level restarts at 0.0.
  static std::unique_ptr<THormone> CreateCopy(const THormone& source);
};

// The brain's hormones, 1-based.
class THormones : public TDododozarObject {
public:
  THormones();
  THormones(const THormones& source);
  THormones& operator=(const THormones&) = delete;

  static std::unique_ptr<THormones> Create();
  static std::unique_ptr<THormones> CreateCopy(const THormones& source);

  void LoadFromDefinition(const TObjectDefinition& definition);
  int Count() const { return static_cast<int>(hormones_.size()); }
  THormone& Item(int index) const { return *hormones_[static_cast<std::size_t>(index - 1)]; }
  void Add(std::unique_ptr<THormone> hormone) { hormones_.push_back(std::move(hormone)); }

private:
  std::vector<std::unique_ptr<THormone>> hormones_;
};

}  // namespace vantu
