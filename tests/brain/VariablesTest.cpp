#include "brain/Variables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrainTestSupport.h"
#include "brain/BrainError.h"
#include "brain/Hormones.h"
#include "hardware/Sensors.h"

namespace vantu {
namespace {

std::unique_ptr<TSensor> MakeSensor(const std::string& name,
                                    const std::vector<std::vector<double>>& rows) {
  auto sensor = TSensor::Create();
  sensor->Name = name;
  sensor->Readings = TMatrix(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows[i].size(); ++j) {
      sensor->Readings.Elements(static_cast<int>(i + 1), static_cast<int>(j + 1)) = rows[i][j];
    }
  }
  return sensor;
}

std::unique_ptr<THormone> MakeHormone(const std::string& name, double level) {
  auto hormone = THormone::Create();
  hormone->Name = name;
  hormone->Level = level;
  return hormone;
}

TEST(VariablesTest, ReadingProceduresReduceTheLinkedSensorsReadings) {
  struct TCase {
    const char* what;
    std::uint8_t procedure;
    std::vector<int> pixel;
    std::vector<std::vector<double>> readings;
    double expected;
  };
  const std::vector<TCase> cases = {
      {"single pixel", rpSinglePixel, {2, 1}, {{0.1, 0.2}, {0.3, 0.4}}, 0.3},
      {"average of positive readings", rpAverage, {}, {{0.0, 0.5, 1.5}}, 1.0},
      {"average without positive reading", rpAverage, {}, {{0.0, -1.0, 0.0}}, 0.0},
      {"maximum", rpMaximum, {}, {{0.2, 1.5, -1.0}}, 1.5},
      {"minimum takes non-positive readings", rpMinimum, {}, {{0.2, -1.0, 0.0}}, -1.0},
      {"inverted laser reading",
       rpInvertedSinglePixelLaserRangeFinder,
       {1, 2},
       {{0.0, 0.25}},
       0.75},
      {"inverted zero reading", rpInvertedSinglePixelLaserRangeFinder, {1, 1}, {{0.0, 0.25}}, 0.0},
      {"inverted negative reading", rpInvertedSinglePixelLaserRangeFinder, {1, 1}, {{-1.0}}, 0.0},
      {"pixel beyond the columns", rpSinglePixel, {1, 3}, {{0.5, 0.5}}, 0.0},
      {"pixel beyond the rows", rpSinglePixel, {2, 1}, {{0.5, 0.5}}, 0.0},
      {"pixel with one entry", rpSinglePixel, {1}, {{0.5, 0.5}}, 0.0},
      {"pixel zero", rpInvertedSinglePixelLaserRangeFinder, {0, 1}, {{0.5}}, 0.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    TSensors sensors;
    sensors.Add(MakeSensor("S", c.readings));
    TExternalVariable variable;
    variable.CorrespondingSensorName = "S";
    variable.ReadingProcedure = c.procedure;
    for (int p : c.pixel) variable.Pixel.Append(p);
    variable.Link(sensors, THormones());
    EXPECT_DOUBLE_EQ(variable.StateValue(), c.expected);
    EXPECT_DOUBLE_EQ(variable.Value, c.expected);
  }
}

TEST(VariablesTest, LoadReadsEnumerationsIgnoringCaseAndKeepsUnknownWords) {
  const TObjectDefinition definition = testing::DefinitionFromText(R"(
object State: TStateVariables
  object A: TExternalVariable
    StateVariableType = 'SVTINTERNALABSTRACT'
    CorrespondingSensorName = 'Laser'
    ReadingProcedure = 'RPMaximum'
    Pixel = 1
            5
  end
  object B: TInternalPhysicalVariable
    StateVariableType = 'svtInternal'
    ReadingProcedure = 'rpMax'
  end
  object C: TInternalAbstractVariable
    CorrespondingHormoneName = 'Fear'
  end
  object D: TSensorVariable
  end
end
)");
  TStateVariables variables;
  variables.LoadFromDefinition(definition);
  ASSERT_EQ(variables.Count(), 4);
  const auto& a = dynamic_cast<const TExternalVariable&>(variables.Item(1));
  EXPECT_EQ(a.StateVariableType, svtInternalAbstract);
  EXPECT_EQ(a.CorrespondingSensorName, "Laser");
  EXPECT_EQ(a.ReadingProcedure, rpMaximum);
  ASSERT_EQ(a.Pixel.Count(), 2);
  EXPECT_EQ(a.Pixel.Elements(2), 5);
  EXPECT_EQ(a.Name, "A");  // the block's name, as utility formulas show it
  const auto& b = dynamic_cast<const TInternalPhysicalVariable&>(variables.Item(2));
  EXPECT_EQ(b.StateVariableType, svtInternalPhysical);
  EXPECT_EQ(b.ReadingProcedure, rpSinglePixel);
  EXPECT_EQ(b.CorrespondingSensorName, "Property not found!");
  EXPECT_EQ(
      dynamic_cast<const TInternalAbstractVariable&>(variables.Item(3)).CorrespondingHormoneName,
      "Fear");
  EXPECT_EQ(dynamic_cast<const TSensorVariable&>(variables.Item(4)).CorrespondingSensorName,
            "Property not found!");
}

TEST(VariablesTest, LoadRejectsClassesThatReadNothing) {
  struct TCase {
    const char* className;
    const char* message;
  };
  const std::vector<TCase> cases = {
      {"THormoneVariable", "Class THormoneVariable not found"},
      {"TVariable", "Variable Bad: class TVariable reads nothing"},
      {"TBrain", "Class TBrain cannot be used in object State"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.className);
    const TObjectDefinition definition =
        testing::DefinitionFromText(std::string("object State: TStateVariables\n  object Bad: ") +
                                    c.className + "\n  end\nend\n");
    TStateVariables variables;
    try {
      variables.LoadFromDefinition(definition);
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

TEST(VariablesTest, SensorsAreLinkedByExactNameFirstMatchFirst) {
  TSensors sensors;
  sensors.Add(MakeSensor("IR1", {{1.0}}));
  sensors.Add(MakeSensor("Laser", {{2.0}}));
  sensors.Add(MakeSensor("Laser", {{3.0}}));
  TExternalVariable variable;
  variable.Pixel.Append(1);
  variable.Pixel.Append(1);
  struct TCase {
    const char* name;
    double expected;
  };
  for (const TCase& c :
       std::vector<TCase>{{"ir1", 0.0}, {"IR1", 1.0}, {"Laser", 2.0}, {"Sonar", 0.0}}) {
    variable.CorrespondingSensorName = c.name;
    variable.Link(sensors, THormones());
    EXPECT_EQ(variable.StateValue(), c.expected) << c.name;
  }
  TSensorVariable input;
  input.CorrespondingSensorName = "Laser";
  input.Link(sensors, THormones());
  EXPECT_EQ(input.Sensor, sensors.GetSensor(2));
  EXPECT_EQ(input.StateValue(), 0.0);
}

TEST(VariablesTest, HormoneVariablesReadTheLastHormoneOfTheirName) {
  THormones hormones;
  hormones.Add(MakeHormone("Fear", 0.25));
  hormones.Add(MakeHormone("Fear", 0.75));
  hormones.Add(MakeHormone("fear", 0.5));
  TInternalAbstractVariable variable;
  variable.CorrespondingHormoneName = "Fear";
  variable.Link(TSensors(), hormones);
  EXPECT_EQ(variable.StateValue(), 0.75);
  EXPECT_EQ(variable.Hormone, &hormones.Item(2));

  variable.CorrespondingHormoneName = "Hunger";
  variable.Link(TSensors(), hormones);
  EXPECT_EQ(variable.StateValue(), 0.0);
}

TEST(VariablesTest, CopiesAreUnlinkedAndReadTheirOwnHormones) {
  THormones hormones;
  hormones.Add(MakeHormone("Fear", 1.0));
  hormones.Item(1).MinimumLevel = -1.0;
  hormones.Item(1).MaximumLevel = 2.0;
  TStateVariables variables;
  auto variable = TInternalAbstractVariable::Create();
  variable->CorrespondingHormoneName = "Fear";
  variables.Add(std::move(variable));
  variables.LinkAll(TSensors(), hormones);

  auto hormonesCopy = THormones::CreateCopy(hormones);
  auto variablesCopy = TStateVariables::CreateCopy(variables);
  EXPECT_EQ(dynamic_cast<const THormoneVariable&>(variablesCopy->Item(1)).Hormone, nullptr);
  variablesCopy->LinkAll(TSensors(), *hormonesCopy);
  EXPECT_EQ(hormonesCopy->Item(1).Name, "Fear");
  EXPECT_EQ(hormonesCopy->Item(1).MinimumLevel, -1.0);
  EXPECT_EQ(hormonesCopy->Item(1).MaximumLevel, 2.0);
  EXPECT_EQ(variablesCopy->StateValue(1), 0.0);
  hormonesCopy->Item(1).Level = 0.5;
  EXPECT_EQ(variablesCopy->StateValue(1), 0.5);
  EXPECT_EQ(variables.StateValue(1), 1.0);
}

}  // namespace
}  // namespace vantu
