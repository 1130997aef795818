#include "definitions/DododozarObjects.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vantu {
namespace {

struct TTestPart : TDododozarObject {
  double Mass = 0.0;
  void LoadFromDefinition(const TObjectDefinition& definition) {
    Name = definition.Name;
    Mass = definition.GetReal("Mass");
  }
};
struct TTestBody : TTestPart {
  TTestBody() { ComponentKind = ckBody; }
};
struct TTestBrain : TTestPart {
  TTestBrain() { ComponentKind = ckBrain; }
};
struct TTestMotor : TTestPart {
  TTestMotor() { ComponentKind = ckMotor; }
};
// Claims the body's kind without being a body of this test.
struct TTestStray : TDododozarObject {
  TTestStray() { ComponentKind = ckBody; }
};

class DododozarObjectsTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterClass<TTestBody>("TTestBody");
    RegisterClass<TTestBrain>("TTestBrain");
    RegisterClass<TTestMotor>("TTestMotor");
    RegisterClass<TTestStray>("TTestStray");
  }
  void TearDown() override {
    for (const char* name : {"TTestBody", "TTestBrain", "TTestMotor", "TTestStray"})
      UnregisterClass(name);
  }

  // A block named Parent whose nested blocks are given as "Name:Class" or "Name:Class:Mass".
  static TObjectDefinition Parent(const std::vector<std::string>& blocks) {
    TObjectDefinition parent;
    parent.Name = "Parent";
    for (const std::string& block : blocks) {
      std::istringstream fields(block);
      auto nested = std::make_unique<TObjectDefinition>();
      std::getline(fields, nested->Name, ':');
      std::getline(fields, nested->TypeName, ':');
      std::string mass;
      if (std::getline(fields, mass)) {
        TObjectProperty property("Mass");
        property.AddValue(TTokenRec{mass, tkString, 1, 0, 0.0});
        nested->Properties.Add(property);
      }
      parent.AddSubDefinition(std::move(nested));
    }
    return parent;
  }

  static std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "no error";
  }
};

TEST_F(DododozarObjectsTest, ClassesAreFoundIgnoringLetterCase) {
  for (const char* name : {"TTestBody", "ttestbody", "TTESTBODY"}) {
    const std::unique_ptr<TDododozarObject> component = CreateComponent(name);
    EXPECT_EQ(component->ComponentKind, ckBody) << name;
    EXPECT_NE(dynamic_cast<TTestBody*>(component.get()), nullptr) << name;
  }
  RegisterClass<TTestBody>("TTESTBODY");
  EXPECT_EQ(FindClass("TTestBody")()->ComponentKind, ckBody);
  EXPECT_EQ(ErrorOf([] { FindClass("TTestNowhere"); }), "Class TTestNowhere not found");
  UnregisterClass("ttestbrain");
  EXPECT_THROW(CreateComponent("TTestBrain"), EClassNotFound);
}

TEST_F(DododozarObjectsTest, ComponentsTellTheNameTheirClassWasRegisteredUnder) {
  EXPECT_EQ(RegisteredClassName(*CreateComponent("ttestmotor")), "TTestMotor");
  const std::unique_ptr<TDododozarObject> brain = CreateComponent("TTestBrain");
  UnregisterClass("TTESTBRAIN");
  EXPECT_EQ(RegisteredClassName(*brain), "");
}

TEST_F(DododozarObjectsTest, MixedSlotsKeepTheLastSingleBlockAndEveryListBlock) {
  std::unique_ptr<TTestBody> body;
  std::vector<std::string> motors;
  TComponentSlots()
      .Single(ckBody, body)
      .Each<TTestMotor>(ckMotor,
                        [&](std::unique_ptr<TTestMotor> motor) { motors.push_back(motor->Name); })
      .CreateFrom(Parent({"B1:TTestBody:1", "M1:TTestMotor", "Brain:ttestbrain", "B2:TTESTBODY:2",
                          "M2:TTestMotor"}));
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Name, "B2");
  EXPECT_EQ(body->Mass, 2.0);
  EXPECT_EQ(motors, (std::vector<std::string>{"M1", "M2"}));
}

TEST_F(DododozarObjectsTest, LoadingStopsAtTheFirstError) {
  std::vector<std::string> seen;
  TComponentSlots slots;
  slots.On(ckMotor, [&](std::unique_ptr<TDododozarObject>, const TObjectDefinition& block) {
    seen.push_back(block.Name);
  });
  EXPECT_EQ(ErrorOf([&] {
              slots.CreateFrom(Parent({"M1:TTestMotor", "X:THormoneVariable", "M2:TTestMotor"}));
            }),
            "Class THormoneVariable not found");
  EXPECT_EQ(seen, std::vector<std::string>{"M1"});

  std::unique_ptr<TTestBody> body;
  EXPECT_EQ(ErrorOf([&] {
              TComponentSlots().Single(ckBody, body).CreateFrom(Parent({"B:TTestBody:abc"}));
            }),
            "'abc' is not a valid floating point value");
}

TEST_F(DododozarObjectsTest, HomogeneousListsTakeEveryBlockOfTheirFamily) {
  std::vector<std::string> loaded;
  CreateSubComponents<TTestPart>(
      Parent({"B:TTestBody:1", "R:TTestBrain", "M:TTestMotor:3"}),
      [&](std::unique_ptr<TTestPart> part, const TObjectDefinition& block) {
        part->LoadFromDefinition(block);
        loaded.push_back(part->Name + "=" + std::to_string(static_cast<int>(part->Mass)));
      });
  EXPECT_EQ(loaded, (std::vector<std::string>{"B=1", "R=0", "M=3"}));
}

TEST_F(DododozarObjectsTest, ABlockOfAnotherFamilyIsRefused) {
  const auto ignore = [](std::unique_ptr<TTestMotor>, const TObjectDefinition&) {};
  EXPECT_EQ(ErrorOf([&] {
              CreateSubComponents<TTestMotor>(Parent({"M:TTestMotor", "B:TTestBody"}), ignore);
            }),
            "Class TTestBody cannot be used in object Parent");

  std::unique_ptr<TTestBody> body;
  EXPECT_EQ(
      ErrorOf([&] { TComponentSlots().Single(ckBody, body).CreateFrom(Parent({"S:TTestStray"})); }),
      "Class TTestStray cannot be used in object Parent");
}

}  // namespace
}  // namespace vantu
