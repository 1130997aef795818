#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "brain/MathematicalFunctions.h"
#include "definitions/Cloneable.h"
#include "definitions/DododozarObjects.h"
#include "foundations/Matrices.h"

namespace vantu {

class TObjectDefinition;
class TRandom;

// The name a polynomial's text gives the variable of a 1-based index.
using TVariableNaming = std::function<std::string(int)>;
std::string DefaultVariableName(int Index);

// A term read in place: Coefficient x x[VariableIndices(1)]^Exponents(1) x ...; no factors make
// the constant term, and a factor without an exponent counts as a first power.
struct TTermView {
  double Coefficient = 0.0;
  std::span<const std::int32_t> VariableIndices;
  std::span<const std::int32_t> Exponents;

  // A factor that names no value, or a zero raised to a negative power, makes the term 0.0:
  // a definite utility rather than an infinity that would win every selection.
  double Evaluate(const TVector& values) const;
  // The factors named by NameOf (from a 1-based variable index), "x1", "x2", ... without it.
  std::string ToText(const TVariableNaming& NameOf = DefaultVariableName) const;
};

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

  TTermView View() const { return {Coefficient, VariableIndices.Span(), Exponents.Span()}; }
  double Evaluate(const TVector& values) const { return View().Evaluate(values); }
  std::string ToText() const { return View().ToText(); }
  // Merges repeated variable indices into one factor with the summed exponent.
  void Normalize();
};

// The terms of a polynomial, in order, 1-based. A population holds millions of terms, so they
// are kept side by side in three arrays rather than as objects of their own.
class TPolynomialTermList {
public:
  int Count() const { return static_cast<int>(coefficients_.size()); }
  TTermView Item(int index) const;
  double Coefficient(int index) const { return coefficients_[Slot(index)]; }
  void SetCoefficient(int index, double value) { coefficients_[Slot(index)] = value; }
  void Add(const TPolynomialTerm& term);  // appends a copy
  // Ignored outside 1 to Count.
  void Delete(int index);
  // The memory the terms take, for estimates of whole populations.
  std::size_t StorageBytes() const;

private:
  struct TFactorRange {
    std::uint32_t First;  // position of the first variable index in factors_
    std::uint32_t IndexCount;
    std::uint32_t ExponentCount;  // the exponents follow the indices
  };

  static std::size_t Slot(int index) { return static_cast<std::size_t>(index - 1); }

  std::vector<double> coefficients_;
  std::vector<TFactorRange> ranges_;
  std::vector<std::int32_t> factors_;
};

// A utility function: a polynomial over a behavior's state variables.
class TPolynomial : public TCloneable<TPolynomial, TMathematicalFunction> {
public:
  std::string Text;  // the last rendering by ToText
  TPolynomialTermList Terms;

  TPolynomial();

  // Every product of 1 to degree variables, lexicographically by degree, then the constant;
  // coefficients drawn from random in that order, in [-range, range) and the constant in
  // [0, 1).
  static std::unique_ptr<TPolynomial> CreateRandom(int numberOfVariables, int degree,
                                                   double coefficientRange, TRandom& random);
  // The number of terms CreateRandom makes; counting stops once it exceeds limit.
  static std::int64_t RandomTermCount(int numberOfVariables, int degree, std::int64_t limit);

  double Evaluate(const TVector& values) const override;
  // Appends one term per nested block; read terms are used as written, unnormalized.
  void LoadFromDefinition(const TObjectDefinition& definition) override;
  // Renders the nonzero terms as "0.5000 x1 - 0.2500 x2 + 1.0000 " and keeps it as Text.
  std::string ToText();
  // The same text with the variables named by NameOf.
  std::string TextWith(const TVariableNaming& NameOf) const;
  void AddTerm(const TPolynomialTerm& term) { Terms.Add(term); }
  void AddTerm(const std::unique_ptr<TPolynomialTerm>& term) { Terms.Add(*term); }
  void SetText(const std::string& text) { Text = text; }
};

}  // namespace vantu
