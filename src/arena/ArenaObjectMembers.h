#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arena/KeyLine.h"

namespace vantu {

// Each arena object type lists its own members once, in a table of (key, editor control,
// member) rows; reading, writing and the object editor all walk that table.

// One row of a type's member table, without the member itself.
struct TMemberInfo {
  const char* Key;      // as in arena files; nullptr for a member files do not hold
  const char* Label;    // the editor's caption; nullptr for a check box beside its line's box
  const char* Control;  // the editor control's name
  int Line;             // the line of the type's editor tab, from 1; rows may share a line
};

// Receives each member of an object with its row, typed by the member's type.
class TMemberBinder {
public:
  virtual ~TMemberBinder() = default;
  virtual void Member(const TMemberInfo& Info, double& Value) = 0;
  virtual void Member(const TMemberInfo& Info, std::int32_t& Value) = 0;
  virtual void Member(const TMemberInfo& Info, bool& Value) = 0;
  // Texture and wallpaper file names.
  virtual void Member(const TMemberInfo& Info, std::string& Value) = 0;
};

// Reading and writing of single keys, for the members tables walk and for the common ones.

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
