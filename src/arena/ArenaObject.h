#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/KeyLine.h"
#include "arena/Shapes.h"
#include "foundations/Matrices.h"

namespace vantu {

// Base of the nine arena object types. Members not read from a file keep their defaults.
class TArenaObject {
public:
  virtual ~TArenaObject() = default;
  TArenaObject& operator=(const TArenaObject&) = delete;

  std::string Name;
  TVector Position;    // x, y on the floor plane, z up
  TVector Velocity;    // carried, written and restored; nothing moves an object
  double Angle = 0.0;  // degrees, counter-clockwise seen from above
  double Height = 2.5;
  double Mass = -1.0;
  std::string Texture;      // full name of an existing image file, or empty
  TIntegerVector RGBColor;  // red, green, blue
  TShapeList Shapes;        // the collision faces, as of the last GenerateShapes()
  bool Visible = true;

  // The name of the type as it stands in arena files ("TWall").
  virtual const char* TypeName() const = 0;

  // An object of the same type with the same members and its own faces.
  virtual std::unique_ptr<TArenaObject> Copy() const = 0;

  // Discards the faces and builds them anew from the members.
  virtual void GenerateShapes() = 0;

  // Applies one key line of the object's block: the common keys first, then the type's own.
  // Keys that match nothing are ignored.
  void ReadKeyLine(const TKeyLine& Line);

  // Appends the object's block in arena-file form.
  void WriteToStrings(std::vector<std::string>& Lines) const;

protected:
  TArenaObject();
  // Every member but the faces, which belong to the source: the copy builds its own.
  TArenaObject(const TArenaObject& Source);

  // Whether the key was one of the type's own; reads its value when it was.
  virtual bool ReadOwnKey(const TKeyLine& Line) = 0;
  virtual void WriteOwnLines(std::vector<std::string>& Lines) const = 0;

private:
  bool readCommonKey(const TKeyLine& line);
};

// The indented line "Key = FileName" of a texture or wallpaper; commented out when the name is
// empty or names no existing file. An existing file is written relative to the current
// working directory.
std::string FormatFileNameLine(const std::string& FileName, const std::string& Key);

// The indent of every line inside an object block.
inline constexpr const char* ArenaLineIndent = "  ";

}  // namespace vantu
