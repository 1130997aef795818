#pragma once

#include <QUndoCommand>
#include <functional>
#include <memory>
#include <optional>

#include "arena/Ambience.h"

namespace vantu {

class TArena;
class TArenaObject;

// Told after an undo or redo which object to show selected (0 for none).
using TArenaShown = std::function<void(int selected)>;

// A change of the arena window's arena that is already made when it is pushed: its first
// redo does nothing, later ones make it again. The commands never outlive the arena: the
// window clears its stack before it takes another.
class TMadeChange : public QUndoCommand {
public:
  explicit TMadeChange(const QString& Text) : QUndoCommand(Text) {}
  void redo() final;

protected:
  virtual void makeAgain() = 0;

private:
  bool made_ = true;
};

// One object added (no Before), deleted (no After) or changed in place (both): the object at
// Index as it was and as it became, kept as copies.
class TObjectChange : public TMadeChange {
public:
  TObjectChange(TArena& Arena, int Index, std::unique_ptr<TArenaObject> Before,
                std::unique_ptr<TArenaObject> After, const QString& Text, TArenaShown Shown);
  ~TObjectChange() override;

  void undo() override;

protected:
  void makeAgain() override;

private:
  void put(const std::unique_ptr<TArenaObject>& from, const std::unique_ptr<TArenaObject>& to);

  TArena& arena_;
  int index_;
  std::unique_ptr<TArenaObject> before_;
  std::unique_ptr<TArenaObject> after_;
  TArenaShown shown_;
};

// The ambience block as it was and as it became; none where the arena had or has none.
class TAmbienceChange : public TMadeChange {
public:
  TAmbienceChange(TArena& Arena, std::optional<TAmbience> Before, std::optional<TAmbience> After,
                  const QString& Text, std::function<void()> Shown);

  void undo() override;

protected:
  void makeAgain() override;

private:
  void put(const std::optional<TAmbience>& ambience);

  TArena& arena_;
  std::optional<TAmbience> before_;
  std::optional<TAmbience> after_;
  std::function<void()> shown_;
};

}  // namespace vantu
