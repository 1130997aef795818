#include "arena/ArenaObject.h"

#include <filesystem>
#include <system_error>

#include "arena/ArenaObjectMembers.h"

namespace vantu {

TArenaObject::TArenaObject() : Position(3), Velocity(3), RGBColor(3) {}

TArenaObject::TArenaObject(const TArenaObject& Source)
    : Name(Source.Name),
      Position(Source.Position),
      Velocity(Source.Velocity),
      Angle(Source.Angle),
      Height(Source.Height),
      Mass(Source.Mass),
      Texture(Source.Texture),
      RGBColor(Source.RGBColor),
      Visible(Source.Visible) {}

void TArenaObject::ReadKeyLine(const TKeyLine& Line) {
  if (!readCommonKey(Line)) ReadOwnKey(Line);
}

bool TArenaObject::readCommonKey(const TKeyLine& line) {
  const std::string& key = line.Key();
  if (key == "Position" || key == "Velocity") {
    TVector& vector = key == "Position" ? Position : Velocity;
    for (int i = 1; i <= 3; ++i) vector.Elements(i) = line.Real(i + 1);
    return true;
  }
  if (key == "RGBColor") {
    for (int i = 1; i <= 3; ++i) RGBColor.Elements(i) = line.Integer(i + 1);
    return true;
  }
  if (key == "Texture") {
    Texture = line.ExistingFile(2);
    return true;
  }
  TMemberReader reader(line);
  reader.Real("Height", Height);
  reader.Real("Angle", Angle);
  reader.Real("Mass", Mass);
  return reader.Matched();
}

void TArenaObject::WriteToStrings(std::vector<std::string>& Lines) const {
  Lines.push_back("object " + Name + ": " + TypeName());
  TMemberWriter writer(Lines);
  writer.RealTriple("Position", Position.Elements(1), Position.Elements(2), Position.Elements(3));
  writer.RealTriple("Velocity", Velocity.Elements(1), Velocity.Elements(2), Velocity.Elements(3));
  writer.Real("Angle", Angle);
  writer.Real("Height", Height);
  writer.Real("Mass", Mass);
  Lines.push_back(
      std::string(ArenaLineIndent) + "RGBColor = " + std::to_string(RGBColor.Elements(1)) + " " +
      std::to_string(RGBColor.Elements(2)) + " " + std::to_string(RGBColor.Elements(3)));
  writer.FileName("Texture", Texture);
  WriteOwnLines(Lines);
  Lines.push_back("end");
}

std::string FormatFileNameLine(const std::string& FileName, const std::string& Key) {
  const std::string line = std::string(ArenaLineIndent) + Key + " = ";
  if (FileName.empty()) return "#" + line;
  std::error_code error;
  if (!std::filesystem::is_regular_file(FileName, error)) return "#" + line + FileName;
  const std::filesystem::path here = std::filesystem::current_path(error);
  const std::filesystem::path full = std::filesystem::absolute(FileName, error).lexically_normal();
  return line + full.lexically_proximate(here).string();
}

}  // namespace vantu
