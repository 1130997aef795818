#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "brain/MathematicalFunctions.h"
#include "definitions/DododozarObjects.h"
#include "foundations/Matrices.h"

namespace vantu {

class TObjectDefinition;
class TRandom;

// Coefficient x x[VariableIndices(1)]^Exponents(1) x ...; no factors make the constant term.
class TPolynomialTerm : public TDododozarObject {
public:
  double Coefficient = 0.0;
  TIntegerVector VariableIndices;  // 1-based positions in the value vector
  TIntegerVector Exponents;        // one per factor

  TPolynomialTerm() = default;
  TPolynomialTerm(const TPolynomialTerm& source);
  TPolynomialTerm& operator=(const TPolynomialTerm&) = delete;

  static std::unique_ptr<TPolynomialTerm> Create();
  static std::unique_ptr<TPolynomialTerm> CreateCopy(const TPolynomialTerm& source);
  void Clear();

  // A factor that names no value, or a zero raised to a negative power, makes the term 0.0:
  // a definite utility rather than an infinity that would win every selection.
  double Evaluate(const TVector& values) const;
  std::string ToText() const;
  // Merges repeated variable indices into one factor with the summed exponent.
  void Normalize();

private:
  // A factor that a file gave no exponent counts as a first power.
  int ExponentOf(int factor) const;
};

// The terms of a polynomial, in order, 1-based.
class TPolynomialTermList {
public:
  TPolynomialTermList() = default;
  TPolynomialTermList(const TPolynomialTermList& source);
  TPolynomialTermList& operator=(const TPolynomialTermList&) = delete;

  int Count() const { return static_cast<int>(terms_.size()); }
  TPolynomialTerm& Item(int index) const { return *terms_[static_cast<std::size_t>(index - 1)]; }
  void Add(std::unique_ptr<TPolynomialTerm> term);
  void Add(const TPolynomialTerm& term);  // appends a copy
  // Ignored outside 1 to Count.
  void Delete(int index);

private:
  std::vector<std::unique_ptr<TPolynomialTerm>> terms_;
};

// A utility function: a polynomial over a behavior's state variables.
class TPolynomial : public TMathematicalFunction {
public:
  std::string Text;  // the last rendering by ToText
  TPolynomialTermList Terms;

  TPolynomial();
  TPolynomial(const TPolynomial& source);

  static std::unique_ptr<TPolynomial> Create();
  static std::unique_ptr<TPolynomial> CreateCopy(const TPolynomial& source);
  // Every product of 1 to degree variables, lexicographically by degree, then the constant;
  // coefficients drawn from random in that order, in [-range, range) and the constant in
  // [0, 1).
  static std::unique_ptr<TPolynomial> CreateRandom(int numberOfVariables, int degree,
                                                   double coefficientRange, TRandom& random);
  // The number of terms CreateRandom makes; counting stops once it exceeds limit.
  static std::int64_t RandomTermCount(int numberOfVariables, int degree, std::int64_t limit);
  std::unique_ptr<TMathematicalFunction> Copy() const override;

  double Evaluate(const TVector& values) const override;
  // Appends one term per nested block; read terms are used as written, unnormalized.
  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // Renders the nonzero terms as "0.5000 x1 - 0.2500 x2 + 1.0000 " and keeps it as Text.
  std::string ToText();
  void AddTerm(std::unique_ptr<TPolynomialTerm> term) { Terms.Add(std::move(term)); }
  void AddTerm(const TPolynomialTerm& term) { Terms.Add(term); }
  void SetText(const std::string& text) { Text = text; }
};

}  // namespace vantu
