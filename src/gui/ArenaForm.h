#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

class QListWidget;
class QUndoStack;

namespace vantu {

class TAmbience;
class TArena;
class TArenaFogBox;
class TArenaObject;
class TArenaPlanView;

// The arena window: an arena drawn from above beside the list of its objects, which are added,
// edited in the arena object editor, moved by dragging and deleted here, and its fog, all
// undoable, and saved to an arena file. Unsaved changes are asked about before the window
// closes and before the file is used in evolution.
class TArenaForm : public QMainWindow {
public:
  enum class TChangesChoice { Save, Discard, Stay };

  // A new, empty arena without a file.
  explicit TArenaForm(QWidget* parent = nullptr);
  ~TArenaForm() override;

  // Reads the arena file; its errors are thrown and the window keeps its arena.
  void OpenFile(const QString& fileName);
  // Writes the arena to its file, or asks for one when it has none. False when nothing was
  // written (cancelled, or the error was shown).
  bool Save();
  bool SaveAs();
  // Hands the arena's file to UseInEvolutionRequested; a new arena is saved first, and for a
  // changed one the user chooses whether to save the changes, hand on the file as last saved,
  // or stay.
  void UseInEvolution();

  // Shows the robot of the robot file on the arena, where the file starts it, with its sensors'
  // reach; an empty name hides it. A file that cannot be read is shown as an error.
  void ShowRobotFile(const QString& robotFileName);

  // A new object of the type in the middle of the drawing, beside the last one added there.
  void AddObject(const QString& typeName);
  // Opens the arena object editor for the selected object.
  void EditSelected();
  void DeleteSelected();
  void Select(int index);

  const TArena& Arena() const { return *arena_; }
  const QString& FileName() const { return fileName_; }
  // Whether the arena differs from its file (or a new arena from an empty one), as far as
  // undo and redo can tell.
  bool Changed() const;
  int Selected() const;
  TArenaPlanView& PlanView() const { return *planView_; }
  TArenaFogBox& FogBox() const { return *fogBox_; }
  QUndoStack& UndoStack() const { return *undoStack_; }

  std::function<void(const QString& arenaFileName)> UseInEvolutionRequested;

protected:
  void closeEvent(QCloseEvent* event) override;
  // The questions to the user, replaced by tests.
  // Filter receives the file type chosen.
  virtual QString ChooseSaveFile(const QString& startFile, QString* filter);
  // The robot file for "Show robot...", the dialog opened at start; empty when the user cancels.
  virtual QString ChooseRobotFile(const QString& start);
  // Question names what the changes are to be saved for.
  virtual TChangesChoice AskSaveChanges(const QString& question);
  virtual void ShowError(const QString& message);

private:
  void createMenus();
  QWidget* createObjectPanel();
  void showArena();
  void refreshList();
  void showObjectChanged(int selected);
  void updateTitle();
  bool saveTo(const QString& fileName);
  // True when the action may go on: nothing unsaved, saved, or discarded.
  bool settleChanges(const QString& question);
  // Records a change already made to object `index`: Before or After is none when the
  // object was added or deleted.
  void pushObjectChange(int index, std::unique_ptr<TArenaObject> before,
                        std::unique_ptr<TArenaObject> after, const QString& verb);
  void changeAmbience(const TAmbience& wanted);

  std::unique_ptr<TArena> arena_;
  QString fileName_;
  QString lastRobotFile_;  // where "Show robot..." opens again
  QUndoStack* undoStack_ = nullptr;
  TArenaPlanView* planView_ = nullptr;
  TArenaFogBox* fogBox_ = nullptr;
  QListWidget* objectList_ = nullptr;
  std::unique_ptr<TArenaObject> dragged_;  // the object being dragged, as it was at the press
};

}  // namespace vantu
