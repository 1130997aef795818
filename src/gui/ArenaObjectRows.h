#pragma once

#include <cstdint>
#include <string>

namespace vantu {

class TArenaObject;

// Where the object editor shows one of a type's own members.
struct TEditorRowInfo {
  const char* Control;  // the editor control's name
  const char* Label;    // the caption; nullptr for a check box beside its line's box
  int Line;             // the line of the type's tab, from 1; rows may share a line
};

// Receives each of an object's own members with its row, typed by the member's type.
class TEditorRowBinder {
public:
  virtual ~TEditorRowBinder() = default;
  virtual void Member(const TEditorRowInfo& Info, double& Value) = 0;
  virtual void Member(const TEditorRowInfo& Info, std::int32_t& Value) = 0;
  virtual void Member(const TEditorRowInfo& Info, bool& Value) = 0;
  // Texture and wallpaper file names.
  virtual void Member(const TEditorRowInfo& Info, std::string& Value) = 0;
};

// Hands each of the object's own members to the binder, in the order of its type's rows.
void BindEditorRows(TArenaObject& Object, TEditorRowBinder& Binder);

}  // namespace vantu
