#pragma once

#include <memory>

#include "definitions/DododozarObjects.h"
#include "foundations/Matrices.h"

namespace vantu {

class TObjectDefinition;

// A real function of a vector of values; the utility functions are its only kind here.
class TMathematicalFunction : public TDododozarObject {
public:
  ~TMathematicalFunction() override = default;
  TMathematicalFunction& operator=(const TMathematicalFunction&) = delete;

  virtual std::unique_ptr<TMathematicalFunction> Copy() const = 0;
  virtual double Evaluate(const TVector& values) const = 0;
  virtual void LoadFromDefinition(const TObjectDefinition& definition);

protected:
  TMathematicalFunction() = default;
  TMathematicalFunction(const TMathematicalFunction& source) = default;
};

}  // namespace vantu
