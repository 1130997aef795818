#include "brain/Polynomial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrainTestSupport.h"
#include "foundations/Random.h"

namespace vantu {
namespace {

struct TFactor {
  int index;
  int exponent;
};

void ExpectFactors(const TTermView& term, const std::vector<TFactor>& factors) {
  ASSERT_EQ(term.VariableIndices.size(), factors.size());
  ASSERT_EQ(term.Exponents.size(), factors.size());
  for (std::size_t k = 0; k < factors.size(); ++k) {
    EXPECT_EQ(term.VariableIndices[k], factors[k].index) << "factor " << k + 1;
    EXPECT_EQ(term.Exponents[k], factors[k].exponent) << "factor " << k + 1;
  }
}

std::unique_ptr<TPolynomialTerm> Term(double coefficient, const std::vector<TFactor>& factors) {
  auto term = TPolynomialTerm::Create();
  term->Coefficient = coefficient;
  for (const TFactor& factor : factors) {
    term->VariableIndices.Append(factor.index);
    term->Exponents.Append(factor.exponent);
  }
  return term;
}

TEST(PolynomialTest, CreateRandomEnumeratesProductsByDegreeAndDrawsInThatOrder) {
  TRandom random;
  const double range = 3.0;
  random.Seed = 511541;
  std::vector<double> draws;
  for (int k = 0; k < 10; ++k) draws.push_back(random.Next());

  random.Seed = 511541;
  auto polynomial = TPolynomial::CreateRandom(3, 2, range, random);

  const std::vector<std::vector<TFactor>> expected = {
      {{1, 1}},         {{2, 1}}, {{3, 1}},         {{1, 2}}, {{1, 1}, {2, 1}},
      {{1, 1}, {3, 1}}, {{2, 2}}, {{2, 1}, {3, 1}}, {{3, 2}}, {}};
  ASSERT_EQ(polynomial->Terms.Count(), 10);
  for (int t = 1; t <= 10; ++t) {
    SCOPED_TRACE("term " + std::to_string(t));
    ExpectFactors(polynomial->Terms.Item(t), expected[t - 1]);
    const double u = draws[t - 1];
    const double coefficient = t < 10 ? -range + u * (2.0 * range) : u;
    EXPECT_EQ(polynomial->Terms.Item(t).Coefficient, coefficient);
  }
  EXPECT_EQ(polynomial->Text, TPolynomial::CreateCopy(*polynomial)->ToText());
}

TEST(PolynomialTest, CreateRandomShapes) {
  TRandom random;
  struct TCase {
    int variables;
    int degree;
    std::vector<std::vector<TFactor>> terms;
  };
  const std::vector<TCase> cases = {
      {1, 3, {{{1, 1}}, {{1, 2}}, {{1, 3}}, {}}},
      {2, 2, {{{1, 1}}, {{2, 1}}, {{1, 2}}, {{1, 1}, {2, 1}}, {{2, 2}}, {}}},
      {3, 0, {{}}},
      {0, 2, {{}}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE("N = " + std::to_string(c.variables) + ", D = " + std::to_string(c.degree));
    random.Seed = 7;
    auto polynomial = TPolynomial::CreateRandom(c.variables, c.degree, 100.0, random);
    ASSERT_EQ(polynomial->Terms.Count(), static_cast<int>(c.terms.size()));
    EXPECT_EQ(TPolynomial::RandomTermCount(c.variables, c.degree, 100), c.terms.size());
    for (int t = 1; t <= polynomial->Terms.Count(); ++t)
      ExpectFactors(polynomial->Terms.Item(t), c.terms[t - 1]);
    const double constant = polynomial->Terms.Item(polynomial->Terms.Count()).Coefficient;
    EXPECT_GE(constant, 0.0);
    EXPECT_LT(constant, 1.0);
  }
}

TEST(PolynomialTest, RandomTermCountStopsOnceBeyondTheLimit) {
  EXPECT_EQ(TPolynomial::RandomTermCount(10, 3, 1000), 286);  // 13 choose 3
  EXPECT_EQ(TPolynomial::RandomTermCount(1, 2000000000, 100), 101);
  EXPECT_GT(TPolynomial::RandomTermCount(2000000000, 2000000000, 100), 100);
}

TEST(PolynomialTest, EvaluateSumsTermsAndGivesDefiniteValuesForUnevaluableFactors) {
  struct TCase {
    const char* what;
    double coefficient;
    std::vector<TFactor> factors;
    std::vector<double> values;
    double expected;
  };
  const std::vector<TCase> cases = {
      {"square of a negative value", 2.0, {{1, 2}}, {-3.0}, 18.0},
      {"negative exponent", 1.0, {{2, -1}}, {1.0, 4.0}, 0.25},
      {"exponent zero", 1.5, {{1, 0}}, {9.0}, 1.5},
      {"product of factors", 0.5, {{1, 3}, {2, 1}}, {2.0, -1.0}, -4.0},
      {"constant term", 0.75, {}, {}, 0.75},
      {"index beyond the values", 1.0, {{3, 1}}, {1.0, 2.0}, 0.0},
      {"index zero", 1.0, {{0, 1}}, {1.0}, 0.0},
      {"zero to a negative power", 1.0, {{1, -2}}, {0.0}, 0.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TPolynomial polynomial;
    polynomial.AddTerm(Term(c.coefficient, c.factors));
    polynomial.AddTerm(Term(10.0, {}));
    TVector values;
    for (double v : c.values) values.Append(v);
    EXPECT_DOUBLE_EQ(polynomial.Evaluate(values), c.expected + 10.0);
  }
  EXPECT_EQ(TPolynomial().Evaluate(TVector()), 0.0);
}

TEST(PolynomialTest, ToTextJoinsTermsWithTheirSigns) {
  struct TCase {
    std::vector<double> coefficients;  // of x1, x2 and the constant
    std::string expected;
  };
  const std::vector<TCase> cases = {
      {{0.5, -0.25, 1.0}, "0.5000 x1 - 0.2500 x2 + 1.0000 "},
      {{-0.5, 0.25, -1.0}, "-0.5000 x1 + 0.2500 x2 - 1.0000 "},
      {{0.0, -0.25, 0.0}, "-0.2500 x2"},
      {{0.0, 0.0, 0.0}, ""},
  };
  for (const TCase& c : cases) {
    TPolynomial polynomial;
    polynomial.AddTerm(Term(c.coefficients[0], {{1, 1}}));
    polynomial.AddTerm(Term(c.coefficients[1], {{2, 1}}));
    polynomial.AddTerm(Term(c.coefficients[2], {}));
    EXPECT_EQ(polynomial.ToText(), c.expected);
    EXPECT_EQ(polynomial.Text, c.expected);
  }
  TPolynomial exponents;
  exponents.AddTerm(Term(2.0, {{1, 2}, {2, -1}, {3, 0}}));
  EXPECT_EQ(exponents.ToText(), "2.0000 x1^2 x2^(-1) x3^0");
}

TEST(PolynomialTest, TextWithNamesTheVariablesAndLeavesTheKeptTextAlone) {
  TPolynomial polynomial;
  polynomial.AddTerm(Term(-1.5, {{1, 2}, {2, 1}}));
  polynomial.AddTerm(Term(0.25, {{2, -1}}));
  polynomial.AddTerm(Term(3.0, {}));
  polynomial.ToText();
  const std::vector<std::string> names{"Fuel", "Left-IR"};
  EXPECT_EQ(polynomial.TextWith([&](int i) { return names[static_cast<std::size_t>(i - 1)]; }),
            "-1.5000 Fuel^2 Left-IR + 0.2500 Left-IR^(-1) + 3.0000 ");
  EXPECT_EQ(polynomial.Text, "-1.5000 x1^2 x2 + 0.2500 x2^(-1) + 3.0000 ");
}

TEST(PolynomialTest, LoadKeepsTermsAsWritten) {
  const TObjectDefinition definition = testing::DefinitionFromText(R"(
object Utility: TPolynomial
  object T1: TPolynomialTerm
    Coefficient = -1.5
    VariableIndices = 2 1 2
    Exponents = 1 1 1
  end
  object T2: tpolynomialterm
    Coefficient = 0.25
    VariableIndices = 1
  end
  object T3: TPolynomialTerm
    Coefficient = 4
  end
end
)");
  TPolynomial polynomial;
  polynomial.LoadFromDefinition(definition);
  ASSERT_EQ(polynomial.Terms.Count(), 3);
  EXPECT_EQ(polynomial.Terms.Item(1).Coefficient, -1.5);
  ExpectFactors(polynomial.Terms.Item(1), {{2, 1}, {1, 1}, {2, 1}});
  EXPECT_TRUE(polynomial.Terms.Item(2).Exponents.empty());
  ExpectFactors(polynomial.Terms.Item(3), {});
  EXPECT_EQ(polynomial.Text, "");
  TVector values(2);
  values.Elements(1) = 2.0;
  values.Elements(2) = 3.0;
  // A factor without an exponent counts as a first power.
  EXPECT_DOUBLE_EQ(polynomial.Evaluate(values), -1.5 * 3.0 * 2.0 * 3.0 + 0.25 * 2.0 + 4.0);
  EXPECT_EQ(polynomial.ToText(), "-1.5000 x2 x1 x2 + 0.2500 x1 + 4.0000 ");
}

TEST(PolynomialTest, LoadRejectsABlockThatIsNoTerm) {
  const TObjectDefinition definition = testing::DefinitionFromText(R"(
object Utility: TPolynomial
  object Stray: THormone
  end
end
)");
  TPolynomial polynomial;
  EXPECT_THROW(polynomial.LoadFromDefinition(definition), EClassMismatch);
}

TEST(PolynomialTest, CopySharesNoTerm) {
  TPolynomial source;
  source.AddTerm(Term(1.0, {{1, 1}}));
  source.ToText();
  auto copy = TPolynomial::CreateCopy(source);
  source.Terms.SetCoefficient(1, 5.0);
  source.Terms.Delete(1);
  source.AddTerm(Term(7.0, {{2, 3}}));
  EXPECT_EQ(copy->Terms.Item(1).Coefficient, 1.0);
  ExpectFactors(copy->Terms.Item(1), {{1, 1}});
  EXPECT_EQ(copy->Text, "1.0000 x1");
}

TEST(PolynomialTest, TermListDeleteIgnoresPositionsOutOfRangeAndKeepsTheOtherFactors) {
  TPolynomialTermList list;
  list.Add(*Term(1.0, {{1, 2}}));
  list.Add(*Term(2.0, {{2, 1}, {3, -1}}));
  list.Add(*Term(3.0, {{4, 5}}));
  list.Delete(0);
  list.Delete(4);
  ASSERT_EQ(list.Count(), 3);
  list.Delete(2);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Item(1).Coefficient, 1.0);
  ExpectFactors(list.Item(1), {{1, 2}});
  EXPECT_EQ(list.Item(2).Coefficient, 3.0);
  ExpectFactors(list.Item(2), {{4, 5}});
}

// Terms used to be objects of their own at about 900 bytes each.
TEST(PolynomialTest, ATermTakesAFewDozenBytes) {
  TRandom random(511541);
  const auto polynomial = TPolynomial::CreateRandom(20, 2, 3.0, random);
  EXPECT_LE(polynomial->Terms.StorageBytes(), 40u * polynomial->Terms.Count());
}

}  // namespace
}  // namespace vantu
