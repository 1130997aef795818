#include "foundations/HostName.h"

#include <unistd.h>

#include <array>

namespace vantu {

std::string HostName() {
  std::array<char, 256> name{};
  if (::gethostname(name.data(), name.size() - 1) != 0) return "(unknown host)";
  return name.data();
}

}  // namespace vantu
