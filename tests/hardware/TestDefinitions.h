#pragma once

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "definitions/FileReader.h"
#include "definitions/ObjectDefinition.h"

namespace vantu::testing {

// The first top-level block of a definition file holding text. The file is named after the
// running test, so that suites run in parallel do not share it.
inline TObjectDefinition DefinitionFromText(const std::string& text) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "_" + test->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  const std::string path = ::testing::TempDir() + name + ".txt";
  std::ofstream(path) << text;
  TFileReader reader(path);
  return *reader.Definition(1);
}

inline TObjectDefinition DefinitionFromFile(const std::string& name) {
  TFileReader reader(std::string(VANTU_TEST_DATA) + "/hardware/" + name);
  return *reader.Definition(1);
}

}  // namespace vantu::testing
