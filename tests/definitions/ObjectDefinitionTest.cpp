#include "definitions/ObjectDefinition.h"

#include <gtest/gtest.h>

#include <sstream>

#include "definitions/TextConversion.h"

namespace vantu {
namespace {

// A property whose values are the tokens of valuesText, as the file reader would record them.
TObjectProperty Property(const std::string& name, const std::string& valuesText) {
  std::istringstream stream(valuesText);
  TTokenList tokens;
  ReadTokens(stream, tokens);
  TObjectProperty property(name);
  for (const TTokenRec& token : tokens) property.AddValue(token);
  return property;
}

TObjectDefinition Definition(const std::vector<std::pair<std::string, std::string>>& properties) {
  TObjectDefinition definition;
  for (const auto& [name, values] : properties) definition.Properties.Add(Property(name, values));
  return definition;
}

TEST(ObjectDefinitionTest, ScalarGettersConvertTheFirstValueByItsKind) {
  struct Case {
    std::string values;
    double real;
    std::int32_t integer;
    std::string text;
  };
  const Case cases[] = {
      {"7", 7.0, 7, "7"},           {"-7 99", -7.0, -7, "-7"},  {"2.5", 2.5, 2, "2.5"},
      {"3.5", 3.5, 4, "3.5"},       {"-2.5", -2.5, -2, "-2.5"}, {"-0.5", -0.5, 0, "-0.5"},
      {"100.0", 100.0, 100, "100"}, {"True", 1.0, 1, "TRUE"},   {"False", -1.0, -1, "FALSE"},
      {"'True'", 1.0, 1, "TRUE"},   {"'12'", 12.0, 12, "12"},   {"$10", 16.0, 16, "16"},
  };
  for (const Case& c : cases) {
    const TObjectDefinition definition = Definition({{"Key", c.values}});
    EXPECT_EQ(definition.GetReal("key"), c.real) << c.values;
    EXPECT_EQ(definition.GetInteger("KEY"), c.integer) << c.values;
    EXPECT_EQ(definition.GetString("Key"), c.text) << c.values;
  }
}

TEST(ObjectDefinitionTest, StringsThatAreNoNumbersRaise) {
  const TObjectDefinition definition =
      Definition({{"Word", "'abc'"}, {"Half", "'0.5'"}, {"Hex", "'$1F'"}});
  const auto message = [&](auto get) -> std::string {
    try {
      get();
    } catch (const EConvertError& error) {
      return error.what();
    }
    return "no error";
  };
  EXPECT_EQ(message([&] { definition.GetInteger("Word"); }), "'abc' is not a valid integer value");
  EXPECT_EQ(message([&] { definition.GetReal("Word"); }),
            "'abc' is not a valid floating point value");
  EXPECT_EQ(message([&] { definition.GetInteger("Half"); }), "'0.5' is not a valid integer value");
  EXPECT_EQ(message([&] { definition.GetReal("Hex"); }),
            "'$1F' is not a valid floating point value");
  EXPECT_EQ(definition.GetInteger("Hex"), 31);
  TVector vector;
  EXPECT_THROW(definition.GetVector("Word", vector), EConvertError);
}

TEST(ObjectDefinitionTest, MissingKeysAndKeysWithoutValuesGiveDefaults) {
  const TObjectDefinition definition = Definition({{"Empty", ""}});
  TVector vector(5);
  vector.Elements(5) = 3.0;
  TIntegerVector integers(2);
  integers.Elements(1) = 4;
  for (const std::string key : {"Empty", "Missing"}) {
    EXPECT_EQ(definition.HasProperty(key), key == "Empty");
    EXPECT_EQ(definition.GetReal(key), 0.0);
    EXPECT_EQ(definition.GetInteger(key), 0);
    EXPECT_EQ(definition.GetString(key), "Property not found!");
    definition.GetVector(key, vector);
    definition.GetIntegerVector(key, integers);
    EXPECT_EQ(vector.Length(), 5);
    EXPECT_EQ(vector.Elements(5), 3.0);
    EXPECT_EQ(integers.Count(), 2);
    EXPECT_EQ(integers.Elements(1), 4);
  }
}

TEST(ObjectDefinitionTest, VectorGettersResizeAndConvertEveryValue) {
  const TObjectDefinition definition = Definition({{"List", "1 2.5 True False '4'"}});
  TVector vector(7);
  vector.Elements(7) = 9.0;
  definition.GetVector("list", vector);
  ASSERT_EQ(vector.Length(), 5);
  const double reals[] = {1.0, 2.5, 1.0, -1.0, 4.0};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(vector.Elements(i), reals[i - 1]) << i;

  TIntegerVector integers(2);
  definition.GetIntegerVector("LIST", integers);
  ASSERT_EQ(integers.Count(), 5);
  const std::int32_t expected[] = {1, 2, 1, -1, 4};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(integers.Elements(i), expected[i - 1]) << i;
}

TEST(ObjectDefinitionTest, PositionsOutOfRangeGiveNothing) {
  TObjectDefinition definition = Definition({{"A", "1 2"}});
  definition.AddSubDefinition(std::make_unique<TObjectDefinition>());
  const TObjectProperty& property = *definition.PropertyByIndex(1);
  EXPECT_EQ(property.Value(0), nullptr);
  EXPECT_EQ(property.Value(3), nullptr);
  EXPECT_EQ(property.Value(2)->IntValue, 2);
  EXPECT_EQ(definition.PropertyByIndex(0), nullptr);
  EXPECT_EQ(definition.PropertyByIndex(2), nullptr);
  EXPECT_EQ(definition.SubDefinition(0), nullptr);
  EXPECT_EQ(definition.SubDefinition(2), nullptr);
  EXPECT_NE(definition.SubDefinition(1), nullptr);
  EXPECT_EQ(definition.Properties.IndexOf("a"), 1);
  EXPECT_EQ(definition.Properties.IndexOf("B"), -1);
}

// Root (Mass, Width) > Child (Radius) > Grandchild.
std::unique_ptr<TObjectDefinition> TwoLevels() {
  auto root = std::make_unique<TObjectDefinition>(Definition({{"Mass", "0.5"}, {"Width", "4"}}));
  root->Name = "Root";
  root->TypeName = "TRoot";
  auto& child =
      root->AddSubDefinition(std::make_unique<TObjectDefinition>(Definition({{"Radius", "2"}})));
  child.Name = "Child";
  child.AddSubDefinition(std::make_unique<TObjectDefinition>()).Name = "Grandchild";
  return root;
}

TEST(ObjectDefinitionTest, AssignMakesAnIndependentDeepCopy) {
  auto source = TwoLevels();
  TObjectDefinition copy = Definition({{"Old", "1"}});
  copy.AddSubDefinition(std::make_unique<TObjectDefinition>());
  copy.Assign(*source);
  source.reset();
  EXPECT_EQ(copy.Name, "Root");
  EXPECT_EQ(copy.TypeName, "TRoot");
  EXPECT_FALSE(copy.HasProperty("Old"));
  EXPECT_EQ(copy.GetReal("Mass"), 0.5);
  ASSERT_EQ(copy.SubDefinitionCount(), 1);
  EXPECT_EQ(copy.SubDefinition(1)->GetInteger("Radius"), 2);
  ASSERT_EQ(copy.SubDefinition(1)->SubDefinitionCount(), 1);
  EXPECT_EQ(copy.SubDefinition(1)->SubDefinition(1)->Name, "Grandchild");
}

TEST(ObjectDefinitionTest, KeysAreFoundAfterClearAndInCopies) {
  TObjectPropertyList list = Definition({{"Mass", "1"}, {"MASS", "2"}}).Properties;
  EXPECT_EQ(list.IndexOf("mass"), 1);
  list.Clear();
  EXPECT_EQ(list.IndexOf("Mass"), -1);
  list.Add(Property("Width", "3"));
  list.Add(Property("mass", "4"));
  const TObjectPropertyList copy = list;
  EXPECT_EQ(copy.IndexOf("MASS"), 2);
  EXPECT_EQ(copy.IndexOf("width"), 1);
}

TEST(ObjectDefinitionTest, MergeAddsOnlyAbsentKeysAndAppendsNestedBlocks) {
  TObjectDefinition target = Definition({{"MASS", "1"}, {"Height", "3"}});
  target.Name = "Target";
  target.AddSubDefinition(std::make_unique<TObjectDefinition>()).Name = "Own";
  auto other = TwoLevels();
  target.Merge(*other);
  EXPECT_EQ(target.Name, "Target");
  ASSERT_EQ(target.PropertyCount(), 3);
  EXPECT_EQ(target.GetReal("Mass"), 1.0);
  EXPECT_EQ(target.PropertyByIndex(1)->Name, "MASS");
  EXPECT_EQ(target.PropertyByIndex(3)->Name, "Width");
  ASSERT_EQ(target.SubDefinitionCount(), 2);
  EXPECT_EQ(target.SubDefinition(1)->Name, "Own");
  EXPECT_EQ(target.SubDefinition(2)->Name, "Child");
}

}  // namespace
}  // namespace vantu
