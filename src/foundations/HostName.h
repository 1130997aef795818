#pragma once

#include <string>

namespace vantu {

// The name of the machine this process runs on, or "(unknown host)".
std::string HostName();

}  // namespace vantu
