#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "arena/Ambience.h"
#include "arena/ArenaObject.h"
#include "arena/ArenaObjects.h"
#include "arena/Slices.h"
#include "foundations/Matrices.h"

namespace vantu {

// The world the robot moves in: the arena objects in file order, optional fog settings, and
// the initial position, velocity and angle of every object.
class TArena {
public:
  // An arena with no objects and no ambience.
  TArena() = default;

  // Reads an arena file. Log, when given, is cleared and then receives "<position> <word>" for
  // every word of every top-level line and of every line inside an object block. Throws
  // EArenaFileError, naming the file and the line, on any fault of the file.
  static std::unique_ptr<TArena> LoadFromFile(const std::string& FileName,
                                              std::vector<std::string>* Log = nullptr);

  int GetNumberOfObjects() const { return static_cast<int>(objects_.size()); }
  // I from 1 to GetNumberOfObjects(); another index throws EAssertionFailed.
  const TArenaObject& GetObject(int I) const;
  TArenaObject& GetObject(int I);

  // None when the file has no ambience block.
  const TAmbience* Ambience() const { return ambience_.get(); }

  // A later ambience replaces an earlier one.
  void SetAmbience(std::unique_ptr<TAmbience> NewAmbience) { ambience_ = std::move(NewAmbience); }

  // Appends an object whose members and faces are already set (GenerateShapes() called).
  void AddObject(std::unique_ptr<TArenaObject> Object);
  // Puts such an object at index I, 1 to GetNumberOfObjects() + 1, before the object that held
  // it. Within the recorded objects its present state becomes its record.
  void InsertObject(int I, std::unique_ptr<TArenaObject> Object);
  // Removes object I, 1 to GetNumberOfObjects(), with its record; another index throws
  // EAssertionFailed.
  void RemoveObject(int I);
  // The same, handing the object to the caller.
  std::unique_ptr<TArenaObject> TakeObject(int I);
  // Puts Object in the place of object I, whose record stays, and hands back the one it
  // replaces.
  std::unique_ptr<TArenaObject> ReplaceObject(int I, std::unique_ptr<TArenaObject> Object);

  // The whole arena in arena-file form: the ambience block, then every object's block.
  // Texture names are written relative to the current working directory.
  void WriteToStrings(std::vector<std::string>& Lines) const;
  // Writes the arena file, with texture names relative to its folder, so that loading it
  // gives this arena again. The file is replaced only once it is written completely;
  // EArenaFileError when it cannot be written.
  void SaveToFile(const std::string& FileName) const;

  // Records every object's position, velocity and angle; done at the end of loading.
  void StoreInitialProperties();
  // Writes the recorded position, velocity and angle back into every object; the faces are
  // not rebuilt.
  void ResetObjects();
  // Position x, y, z, velocity x, y, z and angle of object I as recorded.
  const TVector& GetInitialProperties(int I) const;

  // The faces of all objects cut by the horizontal plane at Height, one slice per face that
  // leaves at least one segment, in object and face order.
  std::unique_ptr<TSliceList> GetSlices(double Height) const;

private:
  std::unique_ptr<TAmbience> ambience_;
  std::vector<std::unique_ptr<TArenaObject>> objects_;
  std::vector<TVector> initialProperties_;
};

// The warning for an arena file in which no object block was found (a file of another kind,
// for instance); empty when the arena has objects.
std::string NoObjectsWarning(const TArena& arena, const std::string& fileName);

}  // namespace vantu
