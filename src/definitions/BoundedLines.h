#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace vantu {

// The longest line a robot or arena file may hold: thousands of times the longest line a real
// file has, and small enough that a file of one endless line cannot fill the memory.
inline constexpr std::size_t MaximumLineLength = 1 << 20;

enum class TLineRead { Line, End, TooLong };

// Reads the next line into line, without its line feed. A line that grows beyond
// MaximumLineLength is given up as soon as it does, without reading the rest of it.
TLineRead ReadBoundedLine(std::istream& stream, std::string& line);

}  // namespace vantu
