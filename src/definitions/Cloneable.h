#pragma once

#include <memory>
#include <utility>

namespace vantu {

// The creation trio every component class offers, made from its own copy constructor:
// Create() and CreateCopy(source) give the class itself, Copy() the family's base. A class
// derives from TCloneable<Itself, Base> and writes a copy constructor only where a copy
// deliberately differs from its source, saying why there.
template <class Derived, class Base>
class TCloneable : public Base {
public:
  using Base::Base;

  static std::unique_ptr<Derived> Create() { return std::make_unique<Derived>(); }
  static std::unique_ptr<Derived> CreateCopy(const Derived& source) {
    return std::make_unique<Derived>(source);
  }
  decltype(std::declval<const Base&>().Copy()) Copy() const override {
    return CreateCopy(static_cast<const Derived&>(*this));
  }
};

}  // namespace vantu
