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

double DrawCoefficient(double range, TRandom& random) {
  return -range + random.Next() * (2.0 * range);
}

std::unique_ptr<TPolynomialTerm> ProductTerm(const TIntegerVector& indices, double coefficient) {
  auto term = TPolynomialTerm::Create();
  term->Coefficient = coefficient;
  for (int k = 1; k <= indices.Count(); ++k) {
    term->VariableIndices.Append(indices.Elements(k));
    term->Exponents.Append(1);
  }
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

double TPolynomialTerm::Evaluate(const TVector& values) const {
  double product = Coefficient;
  for (int k = 1; k <= VariableIndices.Count(); ++k) {
    const int index = VariableIndices.Elements(k);
    const int exponent = ExponentOf(k);
    if (index < 1 || index > values.Length()) return 0.0;
    const double value = values.Elements(index);
    if (value == 0.0 && exponent < 0) return 0.0;
    product = IntegerPower(value, exponent) * product;
  }
  return product;
}

std::string TPolynomialTerm::ToText() const {
  std::string text = FormatFixed(Coefficient, 4) + " ";
  for (int k = 1; k <= VariableIndices.Count(); ++k) {
    if (k > 1) text += ' ';
    const int exponent = ExponentOf(k);
    text += 'x';
    text += std::to_string(VariableIndices.Elements(k));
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

int TPolynomialTerm::ExponentOf(int factor) const {
  return factor <= Exponents.Count() ? Exponents.Elements(factor) : 1;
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
      exponents.Append(ExponentOf(k));
    } else {
      exponents.Elements(existing) += ExponentOf(k);
    }
  }
  VariableIndices = indices;
  Exponents = exponents;
}

TPolynomialTermList::TPolynomialTermList(const TPolynomialTermList& source) {
  for (const auto& term : source.terms_) Add(*term);
}

void TPolynomialTermList::Add(std::unique_ptr<TPolynomialTerm> term) {
  terms_.push_back(std::move(term));
}

void TPolynomialTermList::Add(const TPolynomialTerm& term) {
  terms_.push_back(TPolynomialTerm::CreateCopy(term));
}

void TPolynomialTermList::Delete(int index) {
  if (index < 1 || index > Count()) return;
  terms_.erase(terms_.begin() + (index - 1));
}

TPolynomial::TPolynomial() { ComponentKind = ckPolynomial; }

TPolynomial::TPolynomial(const TPolynomial& source)
    : TMathematicalFunction(source), Text(source.Text), Terms(source.Terms) {}

std::unique_ptr<TPolynomial> TPolynomial::Create() { return std::make_unique<TPolynomial>(); }

std::unique_ptr<TPolynomial> TPolynomial::CreateCopy(const TPolynomial& source) {
  return std::make_unique<TPolynomial>(source);
}

std::unique_ptr<TMathematicalFunction> TPolynomial::Copy() const { return CreateCopy(*this); }

std::unique_ptr<TPolynomial> TPolynomial::CreateRandom(int numberOfVariables, int degree,
                                                       double coefficientRange, TRandom& random) {
  auto polynomial = Create();
  TPolynomialTermList& terms = polynomial->Terms;
  if (degree >= 1 && numberOfVariables >= 1) {
    for (int i = 1; i <= numberOfVariables; ++i) {
      TIntegerVector single;
      single.Append(i);
      terms.Add(ProductTerm(single, DrawCoefficient(coefficientRange, random)));
    }
    // Level j extends each term of level j - 1 by every index not below its last one.
    int levelFirst = 1;
    for (int j = 2; j <= degree; ++j) {
      const int levelLast = terms.Count();
      for (int t = levelFirst; t <= levelLast; ++t) {
        const TIntegerVector& indices = terms.Item(t).VariableIndices;
        for (int l = indices.Elements(indices.Count()); l <= numberOfVariables; ++l) {
          TIntegerVector extended = indices;
          extended.Append(l);
          terms.Add(ProductTerm(extended, DrawCoefficient(coefficientRange, random)));
        }
      }
      levelFirst = levelLast + 1;
    }
  }
  auto constant = TPolynomialTerm::Create();
  constant->Coefficient = random.Next();
  terms.Add(std::move(constant));
  for (int t = 1; t <= terms.Count(); ++t) terms.Item(t).Normalize();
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
        Terms.Add(std::move(term));
      });
}

std::string TPolynomial::ToText() {
  std::string text;
  bool first = true;
  for (int t = 1; t <= Terms.Count(); ++t) {
    const TPolynomialTerm& term = Terms.Item(t);
    if (term.Coefficient == 0.0) continue;
    std::string termText = term.ToText();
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
  Text = text;
  return Text;
}

}  // namespace vantu
