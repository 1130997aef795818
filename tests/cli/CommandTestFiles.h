#pragma once

#include <string>

namespace vantu {

inline const std::string SampleArenaFile = std::string(VANTU_TEST_DATA) + "/arena/every_type.txt";

}  // namespace vantu
