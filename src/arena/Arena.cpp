#include "arena/Arena.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "arena/ArenaFileError.h"
#include "arena/ArenaFileReader.h"
#include "foundations/Assertion.h"
#include "foundations/AtomicFile.h"
#include "foundations/WorkingDirectory.h"

namespace vantu {

namespace {

constexpr int recordedValues = 7;

TVector recordOf(const TArenaObject& object) {
  TVector record(recordedValues);
  for (int i = 1; i <= 3; ++i) {
    record.Elements(i) = object.Position.Elements(i);
    record.Elements(i + 3) = object.Velocity.Elements(i);
  }
  record.Elements(7) = object.Angle;
  return record;
}

}  // namespace

std::unique_ptr<TArena> TArena::LoadFromFile(const std::string& FileName,
                                             std::vector<std::string>* Log) {
  auto arena = std::make_unique<TArena>();
  ReadArenaFile(FileName, *arena, Log);
  arena->StoreInitialProperties();
  return arena;
}

const TArenaObject& TArena::GetObject(int I) const {
  Assert(I >= 1 && I <= GetNumberOfObjects());
  return *objects_[static_cast<std::size_t>(I - 1)];
}

TArenaObject& TArena::GetObject(int I) {
  Assert(I >= 1 && I <= GetNumberOfObjects());
  return *objects_[static_cast<std::size_t>(I - 1)];
}

void TArena::AddObject(std::unique_ptr<TArenaObject> Object) {
  objects_.push_back(std::move(Object));
}

void TArena::InsertObject(int I, std::unique_ptr<TArenaObject> Object) {
  Assert(I >= 1 && I <= GetNumberOfObjects() + 1);
  if (static_cast<std::size_t>(I) <= initialProperties_.size()) {
    initialProperties_.insert(initialProperties_.begin() + (I - 1), recordOf(*Object));
  }
  objects_.insert(objects_.begin() + (I - 1), std::move(Object));
}

void TArena::RemoveObject(int I) { TakeObject(I); }

std::unique_ptr<TArenaObject> TArena::TakeObject(int I) {
  Assert(I >= 1 && I <= GetNumberOfObjects());
  std::unique_ptr<TArenaObject> taken = std::move(objects_[static_cast<std::size_t>(I - 1)]);
  objects_.erase(objects_.begin() + (I - 1));
  if (static_cast<std::size_t>(I) <= initialProperties_.size()) {
    initialProperties_.erase(initialProperties_.begin() + (I - 1));
  }
  return taken;
}

std::unique_ptr<TArenaObject> TArena::ReplaceObject(int I, std::unique_ptr<TArenaObject> Object) {
  Assert(I >= 1 && I <= GetNumberOfObjects());
  std::swap(objects_[static_cast<std::size_t>(I - 1)], Object);
  return Object;
}

void TArena::WriteToStrings(std::vector<std::string>& Lines) const {
  if (ambience_) ambience_->WriteToStrings(Lines);
  for (const auto& object : objects_) object->WriteToStrings(Lines);
}

void TArena::SaveToFile(const std::string& FileName) const {
  const std::filesystem::path file = std::filesystem::absolute(FileName);
  std::vector<std::string> lines;
  {
    const TWorkingDirectoryKeeper keeper;
    std::error_code error;
    std::filesystem::current_path(file.parent_path(), error);
    if (error) throw EArenaFileError("Cannot write file \"" + FileName + "\"");
    WriteToStrings(lines);
  }
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  try {
    WriteFileAtomically(file, text);
  } catch (const std::runtime_error&) {
    throw EArenaFileError("Cannot write file \"" + FileName + "\"");
  }
}

void TArena::StoreInitialProperties() {
  initialProperties_.clear();
  for (const auto& object : objects_) initialProperties_.push_back(recordOf(*object));
}

void TArena::ResetObjects() {
  // Objects added after the last recording have no record and keep their state.
  const std::size_t recorded = std::min(initialProperties_.size(), objects_.size());
  for (std::size_t k = 0; k < recorded; ++k) {
    const TVector& record = initialProperties_[k];
    TArenaObject& object = *objects_[k];
    for (int i = 1; i <= 3; ++i) {
      object.Position.Elements(i) = record.Elements(i);
      object.Velocity.Elements(i) = record.Elements(i + 3);
    }
    object.Angle = record.Elements(7);
  }
}

const TVector& TArena::GetInitialProperties(int I) const {
  Assert(I >= 1 && static_cast<std::size_t>(I) <= initialProperties_.size());
  return initialProperties_[static_cast<std::size_t>(I - 1)];
}

std::unique_ptr<TSliceList> TArena::GetSlices(double Height) const {
  auto slices = std::make_unique<TSliceList>();
  for (const auto& object : objects_) {
    for (int i = 1; i <= object->Shapes.Count(); ++i) {
      const auto* face = dynamic_cast<const TRectangularShape*>(&object->Shapes.GetShape(i));
      if (face == nullptr) continue;
      const TPolygonalSlice cut = face->CutAtHeight(Height);
      if (cut.NumberOfSegments() > 0) slices->Add(cut);
    }
  }
  return slices;
}

std::string NoObjectsWarning(const TArena& arena, const std::string& fileName) {
  if (arena.GetNumberOfObjects() > 0) return {};
  const std::string block = "\"object <name> <type>\" ... \"end\"";
  return "Warning: no object block (" + block + ") was found in arena file \"" + fileName +
         "\"; the arena is empty";
}

}  // namespace vantu
