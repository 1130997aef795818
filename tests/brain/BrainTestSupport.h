#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "brain/Behaviors.h"
#include "brain/Polynomial.h"
#include "definitions/FileReader.h"
#include "definitions/ObjectDefinition.h"
#include "brain/BrainClasses.h"
#include "hardware/HardwareClasses.h"

namespace vantu::testing {

// A file in the test's own temporary folder, so that suites run in parallel share nothing.
inline std::string WriteTestFile(const std::string& text, const std::string& suffix = "") {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name() + suffix;
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const std::string path = ::testing::TempDir() + name + ".txt";
  std::ofstream(path) << text;
  return path;
}

// Every hardware and brain class, registered once.
inline void RegisterHardwareAndBrainClasses() {
  static const bool registered = [] {
    RegisterRobotHardwareClasses();
    RegisterBrainClasses();
    return true;
  }();
  (void)registered;
}

// The first top-level block of a definition text; every hardware and brain class is registered.
inline TObjectDefinition DefinitionFromText(const std::string& text) {
  RegisterHardwareAndBrainClasses();
  TFileReader reader(WriteTestFile(text));
  return *reader.Definition(1);
}

inline std::string TestDataPath(const std::string& name) {
  return std::string(VANTU_TEST_DATA) + "/brain/" + name;
}

// A polynomial that is the constant value.
inline std::unique_ptr<TPolynomial> ConstantPolynomial(double value) {
  auto polynomial = TPolynomial::Create();
  auto term = TPolynomialTerm::Create();
  term->Coefficient = value;
  polynomial->AddTerm(std::move(term));
  polynomial->ToText();
  return polynomial;
}

// A behavior of class T named name whose utility is the constant utility.
template <class T = TBehavior>
std::unique_ptr<T> MakeBehavior(const std::string& name, double utility = 0.0) {
  auto behavior = T::Create();
  behavior->Name = name;
  behavior->UtilityFunction = ConstantPolynomial(utility);
  return behavior;
}

}  // namespace vantu::testing
