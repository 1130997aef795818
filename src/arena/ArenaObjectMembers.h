#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arena/KeyLine.h"

namespace vantu {

// The member lists of the arena object types are written once, as a walk over
// (key, member) pairs; these two visitors give that walk its reading and its writing.

// Reads the value of the one member whose key the line carries.
class TMemberReader {
public:
  explicit TMemberReader(const TKeyLine& Line) : line_(Line) {}

  void Real(const char* Key, double& Value);
  void Integer(const char* Key, std::int32_t& Value);
  void Boolean(const char* Key, bool& Value);
  // Stored exactly as read, whether the file exists or not.
  void FileName(const char* Key, std::string& Value);

  bool Matched() const { return matched_; }

private:
  bool takes(const char* key);

  const TKeyLine& line_;
  bool matched_ = false;
};

// Appends one indented line per member.
class TMemberWriter {
public:
  explicit TMemberWriter(std::vector<std::string>& Lines) : lines_(Lines) {}

  void Real(const char* Key, double Value);
  void Integer(const char* Key, std::int32_t Value);
  void Boolean(const char* Key, bool Value);
  void FileName(const char* Key, const std::string& Value);
  // "Key = first second third" with each value as Real would write it.
  void RealTriple(const char* Key, double First, double Second, double Third);

private:
  void add(const char* key, const std::string& value);

  std::vector<std::string>& lines_;
};

}  // namespace vantu
