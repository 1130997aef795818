#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "arena/KeyLine.h"

namespace vantu {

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

// One of a type's own members, of one of the types arena files hold.
template <class Object>
using TMemberField =
    std::variant<double Object::*, std::int32_t Object::*, bool Object::*, std::string Object::*>;

// One of a type's own members as arena files hold it: its key and the member it sets.
template <class Object>
struct TMember {
  const char* Key;
  TMemberField<Object> Field;
};

// A type's own members in the order in which files hold them.
template <class Object>
using TMemberTable = std::span<const TMember<Object>>;

inline void ReadValue(TMemberReader& Reader, const char* Key, double& Value) {
  Reader.Real(Key, Value);
}
inline void ReadValue(TMemberReader& Reader, const char* Key, std::int32_t& Value) {
  Reader.Integer(Key, Value);
}
inline void ReadValue(TMemberReader& Reader, const char* Key, bool& Value) {
  Reader.Boolean(Key, Value);
}
inline void ReadValue(TMemberReader& Reader, const char* Key, std::string& Value) {
  Reader.FileName(Key, Value);
}

inline void WriteValue(TMemberWriter& Writer, const char* Key, double Value) {
  Writer.Real(Key, Value);
}
inline void WriteValue(TMemberWriter& Writer, const char* Key, std::int32_t Value) {
  Writer.Integer(Key, Value);
}
inline void WriteValue(TMemberWriter& Writer, const char* Key, bool Value) {
  Writer.Boolean(Key, Value);
}
inline void WriteValue(TMemberWriter& Writer, const char* Key, const std::string& Value) {
  Writer.FileName(Key, Value);
}

// Reads the member of the table whose key the line carries; whether there was one.
template <class Object>
bool ReadTableMember(Object& Target, TMemberTable<Object> Table, const TKeyLine& Line) {
  TMemberReader reader(Line);
  for (const TMember<Object>& member : Table) {
    std::visit([&](auto field) { ReadValue(reader, member.Key, Target.*field); }, member.Field);
  }
  return reader.Matched();
}

// Appends one line per member of the table.
template <class Object>
void WriteTableMembers(const Object& Source, TMemberTable<Object> Table,
                       std::vector<std::string>& Lines) {
  TMemberWriter writer(Lines);
  for (const TMember<Object>& member : Table) {
    std::visit([&](auto field) { WriteValue(writer, member.Key, Source.*field); }, member.Field);
  }
}

}  // namespace vantu
