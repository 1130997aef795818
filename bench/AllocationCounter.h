#pragma once

#include <cstdint>

namespace vantu {

// The heap memory in use by the benchmark program, counted by its operator new and delete:
// the usable size of every block plus the allocator's word in front of it.
std::int64_t HeapBytesInUse();

}  // namespace vantu
