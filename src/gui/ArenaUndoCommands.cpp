#include "gui/ArenaUndoCommands.h"

#include <utility>

#include "arena/Arena.h"

namespace vantu {

void TMadeChange::redo() {
  if (!std::exchange(made_, false)) makeAgain();
}

TObjectChange::TObjectChange(TArena& Arena, int Index, std::unique_ptr<TArenaObject> Before,
                             std::unique_ptr<TArenaObject> After, const QString& Text,
                             TArenaShown Shown)
    : TMadeChange(Text),
      arena_(Arena),
      index_(Index),
      before_(std::move(Before)),
      after_(std::move(After)),
      shown_(std::move(Shown)) {}

TObjectChange::~TObjectChange() = default;

void TObjectChange::undo() { put(after_, before_); }

void TObjectChange::makeAgain() { put(before_, after_); }

// The arena holds `from` at the index (or nothing there when it is none) and is to hold `to`.
void TObjectChange::put(const std::unique_ptr<TArenaObject>& from,
                        const std::unique_ptr<TArenaObject>& to) {
  if (from && to) {
    arena_.ReplaceObject(index_, to->Copy());
  } else if (from) {
    arena_.RemoveObject(index_);
  } else {
    arena_.InsertObject(index_, to->Copy());
  }
  shown_(to ? index_ : 0);
}

TAmbienceChange::TAmbienceChange(TArena& Arena, std::optional<TAmbience> Before,
                                 std::optional<TAmbience> After, const QString& Text,
                                 std::function<void()> Shown)
    : TMadeChange(Text),
      arena_(Arena),
      before_(std::move(Before)),
      after_(std::move(After)),
      shown_(std::move(Shown)) {}

void TAmbienceChange::undo() { put(before_); }

void TAmbienceChange::makeAgain() { put(after_); }

void TAmbienceChange::put(const std::optional<TAmbience>& ambience) {
  arena_.SetAmbience(ambience ? std::make_unique<TAmbience>(*ambience) : nullptr);
  shown_();
}

}  // namespace vantu
