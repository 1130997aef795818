#pragma once

#include <string_view>

namespace vantu {

// The version of this build: the project's version, then "+g" and the commit it was built
// from when built from a git checkout (with ".dirty" when that checkout held changes), e.g.
// "0.9.0+g1a2b3c4d5e6f". Written by the build; the one place the version is told.
std::string_view ProgramVersion();

}  // namespace vantu
