#pragma once

namespace vantu {

class TArenaObject;
class TArenaObjectEditor;

// The exchange of an arena object with the editor dialog, kept out of the arena objects so
// that they need no window toolkit.
//
// With an editor given: shows the object's own type tab, fills it and returns false.
// Without one: runs a dialog of its own with the common tab and the type's tab and, on OK,
// reads both back into the object and returns true; false after Cancel. A box that holds no
// number throws the conversion error naming its text: the members read before keep their new
// values. The faces are not rebuilt.
bool EditArenaObject(TArenaObject& object, TArenaObjectEditor* editor);

// The same with the common tab alone.
bool EditCommonMembers(TArenaObject& object, TArenaObjectEditor* editor);

}  // namespace vantu
