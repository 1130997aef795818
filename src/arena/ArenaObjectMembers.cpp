/*
 * Moves single values between key lines and typed members. The reader is offered one key after
 * another for the same line and stores a value only on a match; the writer turns each value into
 * one line appended to the caller's list.
 */
#include "arena/ArenaObjectMembers.h"

#include "arena/ArenaObject.h"
#include "foundations/TextFormat.h"

namespace vantu {

namespace {

constexpr int valueWord = 2;
constexpr int writtenDecimals = 3;

}  // namespace

// After a match, later calls return false without comparing, so with a duplicate key the first one
// offered takes the value. The flag is set before the value is read: Matched() says that the key
// was known, not that its value was well formed.
bool TMemberReader::takes(const char* key) {
  if (matched_ || line_.Key() != key) return false;
  matched_ = true;
  return true;
}

void TMemberReader::Real(const char* Key, double& Value) {
  if (takes(Key)) Value = line_.Real(valueWord);
}

void TMemberReader::Integer(const char* Key, std::int32_t& Value) {
  if (takes(Key)) Value = line_.Integer(valueWord);
}

void TMemberReader::Boolean(const char* Key, bool& Value) {
  if (takes(Key)) Value = line_.Boolean(valueWord);
}

void TMemberReader::FileName(const char* Key, std::string& Value) {
  if (takes(Key)) Value = line_.ImageFile(valueWord);
}

void TMemberWriter::add(const char* key, const std::string& value) {
  lines_.push_back(std::string(ArenaLineIndent) + key + " = " + value);
}

void TMemberWriter::Real(const char* Key, double Value) {
  add(Key, FormatFixed(Value, writtenDecimals));
}

void TMemberWriter::Integer(const char* Key, std::int32_t Value) {
  add(Key, std::to_string(Value));
}

void TMemberWriter::Boolean(const char* Key, bool Value) { add(Key, Value ? "True" : "False"); }

void TMemberWriter::FileName(const char* Key, const std::string& Value) {
  lines_.push_back(FormatFileNameLine(Value, Key));
}

void TMemberWriter::RealTriple(const char* Key, double First, double Second, double Third) {
  add(Key, FormatFixed(First, writtenDecimals) + " " + FormatFixed(Second, writtenDecimals) + " " +
               FormatFixed(Third, writtenDecimals));
}

}  // namespace vantu
