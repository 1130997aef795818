#pragma once

namespace vantu {

// A component's pointer to a part it does not own (a variable's sensor, a behavior's battery).
// The linking step sets it by name before each trial. A copy starts unlinked: the part belongs
// to the source's robot, and the copy is linked again to its own robot's parts. Assigning a
// link, by contrast, is linking: it points at the same part.
template <class T>
class TLink {
public:
  TLink() = default;
  TLink(T* target) : target_(target) {}
  TLink(const TLink&) {}
  TLink& operator=(const TLink& other) {
    target_ = other.target_;
    return *this;
  }
  TLink& operator=(T* target) {
    target_ = target;
    return *this;
  }

  operator T*() const { return target_; }
  T* operator->() const { return target_; }

private:
  T* target_ = nullptr;
};

}  // namespace vantu
