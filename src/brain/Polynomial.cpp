#include "brain/Polynomial.h"

#include <cstdlib>

#include "definitions/ObjectDefinition.h"
#include "foundations/Random.h"
#include "foundations/TextFormat.h"

namespace vantu {

namespace {

// Square-and-multiply; a negative exponent gives the reciprocal of the positive power.
double IntegerPower(double base, int exponent) {
  long long remaining = std::llabs(static_cast<long long>(exponent));
  double result = 1.0;
  while (remaining > 0) {
    while (remaining % 2 == 0) {
      remaining /= 2;
      base = base * base;
    }
    --remaining;
    result = result * base;
  }
  return exponent < 0 ? 1.0 / result : result;
}

// A factor that a file gave no exponent counts as a first power.
int ExponentOf(std::span<const std::int32_t> exponents, std::size_t factor) {
  return factor < exponents.size() ? exponents[factor] : 1;
}

double DrawCoefficient(double range, TRandom& random) {
  return -range + random.Next() * (2.0 * range);
}

// Normalized, so x1 x1 is stored as x1^2.
TPolynomialTerm ProductTerm(const TIntegerVector& indices, double coefficient) {
  TPolynomialTerm term;
  term.Coefficient = coefficient;
  for (int k = 1; k <= indices.Count(); ++k) {
    term.VariableIndices.Append(indices.Elements(k));
    term.Exponents.Append(1);
  }
  term.Normalize();
  return term;
}

}  // namespace

std::unique_ptr<TPolynomialTerm> TPolynomialTerm::Create() {
  return std::make_unique<TPolynomialTerm>();
}

std::unique_ptr<TPolynomialTerm> TPolynomialTerm::CreateCopy(const TPolynomialTerm& source) {
  return std::make_unique<TPolynomialTerm>(source);
}

TPolynomialTerm::TPolynomialTerm(const TPolynomialTerm& source)
    : TDododozarObject(source),
      Coefficient(source.Coefficient),
      VariableIndices(source.VariableIndices),
      Exponents(source.Exponents) {}

void TPolynomialTerm::Clear() {
  Coefficient = 0.0;
  VariableIndices = TIntegerVector();
  Exponents = TIntegerVector();
}

double TTermView::Evaluate(const TVector& values) const {
  double product = Coefficient;
  for (std::size_t k = 0; k < VariableIndices.size(); ++k) {
    const int index = VariableIndices[k];
    const int exponent = ExponentOf(Exponents, k);
    if (index < 1 || index > values.Length()) return 0.0;
    const double value = values.Elements(index);
    if (value == 0.0 && exponent < 0) return 0.0;
    product = IntegerPower(value, exponent) * product;
  }
  return product;
}

std::string DefaultVariableName(int Index) { return "x" + std::to_string(Index); }

std::string TTermView::ToText(const TVariableNaming& NameOf) const {
  std::string text = FormatFixed(Coefficient, 4) + " ";
  for (std::size_t k = 0; k < VariableIndices.size(); ++k) {
    if (k > 0) text += ' ';
    const int exponent = ExponentOf(Exponents, k);
    text += NameOf(VariableIndices[k]);
    if (exponent < 0) {
      text += "^(";
      text += std::to_string(exponent);
      text += ')';
    } else if (exponent != 1) {
      text += '^';
      text += std::to_string(exponent);
    }
  }
  return text;
}

void TPolynomialTerm::Normalize() {
  TIntegerVector indices;
  TIntegerVector exponents;
  for (int k = 1; k <= VariableIndices.Count(); ++k) {
    int existing = 0;
    for (int m = 1; m <= indices.Count() && existing == 0; ++m) {
      if (indices.Elements(m) == VariableIndices.Elements(k)) existing = m;
    }
    if (existing == 0) {
      indices.Append(VariableIndices.Elements(k));
      exponents.Append(ExponentOf(Exponents.Span(), k - 1));
    } else {
      exponents.Elements(existing) += ExponentOf(Exponents.Span(), k - 1);
    }
  }
  VariableIndices = indices;
  Exponents = exponents;
}

TTermView TPolynomialTermList::Item(int index) const {
  const TFactorRange& range = ranges_[Slot(index)];
  const std::span<const std::int32_t> indices(factors_.data() + range.First, range.IndexCount);
  return {coefficients_[Slot(index)], indices,
          std::span<const std::int32_t>(indices.data() + range.IndexCount, range.ExponentCount)};
}

void TPolynomialTermList::Add(const TPolynomialTerm& term) {
  const auto first = static_cast<std::uint32_t>(factors_.size());
  const std::span<const std::int32_t> indices = term.VariableIndices.Span();
  const std::span<const std::int32_t> exponents = term.Exponents.Span();
  factors_.insert(factors_.end(), indices.begin(), indices.end());
  factors_.insert(factors_.end(), exponents.begin(), exponents.end());
  ranges_.push_back({first, static_cast<std::uint32_t>(indices.size()),
                     static_cast<std::uint32_t>(exponents.size())});
  coefficients_.push_back(term.Coefficient);
}

void TPolynomialTermList::Delete(int index) {
  if (index < 1 || index > Count()) return;
  const TFactorRange removed = ranges_[Slot(index)];
  const std::uint32_t length = removed.IndexCount + removed.ExponentCount;
  const auto begin = factors_.begin() + removed.First;
  factors_.erase(begin, begin + length);
  for (std::size_t t = Slot(index) + 1; t < ranges_.size(); ++t) ranges_[t].First -= length;
  ranges_.erase(ranges_.begin() + static_cast<std::ptrdiff_t>(Slot(index)));
  coefficients_.erase(coefficients_.begin() + static_cast<std::ptrdiff_t>(Slot(index)));
}

std::size_t TPolynomialTermList::StorageBytes() const {
  return coefficients_.size() * sizeof(double) + ranges_.size() * sizeof(TFactorRange) +
         factors_.size() * sizeof(std::int32_t);
}

TPolynomial::TPolynomial() { ComponentKind = ckPolynomial; }

std::unique_ptr<TPolynomial> TPolynomial::CreateRandom(int numberOfVariables, int degree,
                                                       double coefficientRange, TRandom& random) {
  auto polynomial = Create();
  TPolynomialTermList& terms = polynomial->Terms;
  if (degree >= 1 && numberOfVariables >= 1) {
    // The index sequences of the last level made, each non-decreasing.
    std::vector<TIntegerVector> level;
    for (int i = 1; i <= numberOfVariables; ++i) {
      TIntegerVector single;
      single.Append(i);
      terms.Add(ProductTerm(single, DrawCoefficient(coefficientRange, random)));
      level.push_back(std::move(single));
    }
    // Level j extends each term of level j - 1 by every index not below its last one.
    for (int j = 2; j <= degree; ++j) {
      std::vector<TIntegerVector> next;
      for (const TIntegerVector& indices : level) {
        for (int l = indices.Elements(indices.Count()); l <= numberOfVariables; ++l) {
          TIntegerVector extended = indices;
          extended.Append(l);
          terms.Add(ProductTerm(extended, DrawCoefficient(coefficientRange, random)));
          next.push_back(std::move(extended));
        }
      }
      level = std::move(next);
    }
  }
  TPolynomialTerm constant;
  constant.Coefficient = random.Next();
  terms.Add(constant);
  polynomial->ToText();
  return polynomial;
}

std::int64_t TPolynomial::RandomTermCount(int numberOfVariables, int degree, std::int64_t limit) {
  std::int64_t total = 1;  // the constant
  if (numberOfVariables < 1) return total;
  // Level j holds the multisets of j variables: C(n + j - 1, j), each level exact from the last.
  std::int64_t level = 1;
  for (int j = 1; j <= degree && total <= limit; ++j) {
    level = level * (std::int64_t{numberOfVariables} + j - 1) / j;
    total += level;
  }
  return total;
}

double TPolynomial::Evaluate(const TVector& values) const {
  double sum = 0.0;
  for (int t = 1; t <= Terms.Count(); ++t) sum = sum + Terms.Item(t).Evaluate(values);
  return sum;
}

void TPolynomial::LoadFromDefinition(const TObjectDefinition& definition) {
  CreateSubComponents<TPolynomialTerm>(
      definition, [this](std::unique_ptr<TPolynomialTerm> term, const TObjectDefinition& block) {
        term->Clear();
        term->Coefficient = block.GetReal("Coefficient");
        block.GetIntegerVector("VariableIndices", term->VariableIndices);
        block.GetIntegerVector("Exponents", term->Exponents);
        Terms.Add(*term);
      });
}

std::string TPolynomial::ToText() {
  Text = TextWith(DefaultVariableName);
  return Text;
}

std::string TPolynomial::TextWith(const TVariableNaming& NameOf) const {
  std::string text;
  bool first = true;
  for (int t = 1; t <= Terms.Count(); ++t) {
    const TTermView term = Terms.Item(t);
    if (term.Coefficient == 0.0) continue;
    std::string termText = term.ToText(NameOf);
    if (first) {
      text = termText;
      first = false;
    } else if (const std::size_t minus = termText.find('-');
               term.Coefficient < 0.0 && minus != std::string::npos) {
      text += termText.replace(minus, 1, " - ");
    } else {
      text += " + " + termText;
    }
  }
  return text;
}

}  // namespace vantu
