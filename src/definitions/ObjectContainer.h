#pragma once

#include <memory>
#include <vector>

#include "foundations/Assertion.h"

namespace vantu {

// A list of object references, positions 1 to Count. An owning container frees its objects
// when cleared or destroyed; a container that does not own them never does.
template <class T>
class TObjectContainer {
public:
  explicit TObjectContainer(bool ownsObjects = false) : ownsObjects_(ownsObjects) {}
  TObjectContainer(const TObjectContainer&) = delete;
  TObjectContainer& operator=(const TObjectContainer&) = delete;

  bool OwnsObjects() const { return ownsObjects_; }
  int Count() const { return static_cast<int>(items_.size()); }

  // A reference; only for containers that do not own their objects. Returns the new Count.
  int Add(T* object) {
    Assert(!ownsObjects_);
    items_.push_back(object);
    return Count();
  }
  // An object to keep; only for owning containers. Returns the new Count.
  int Add(std::unique_ptr<T> object) {
    Assert(ownsObjects_);
    items_.push_back(object.get());
    owned_.push_back(std::move(object));
    return Count();
  }

  // 1-based; nullptr outside 1 to Count.
  T* Item(int index) const {
    if (index < 1 || index > Count()) return nullptr;
    return items_[static_cast<std::size_t>(index - 1)];
  }

  // Refers to source's objects, which stay source's: the copy never frees them, also when
  // source owns them, so that no object is freed twice.
  void Assign(const TObjectContainer& source) {
    if (&source == this) return;
    Clear();
    ownsObjects_ = false;
    items_ = source.items_;
  }

  void Clear() {
    items_.clear();
    owned_.clear();
  }

private:
  bool ownsObjects_;
  std::vector<T*> items_;
  std::vector<std::unique_ptr<T>> owned_;
};

}  // namespace vantu
