#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>

class QListWidget;

namespace vantu {

class TArena;
class TArenaPlanView;

// The arena window: an arena drawn from above beside the list of its objects, which are added,
// edited in the arena object editor, moved by dragging and deleted here, and saved to an arena
// file. A changed arena asks before the window closes.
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
  // Saves a changed or new arena first, then hands its file to UseInEvolutionRequested.
  void UseInEvolution();

  // Shows the robot of the robot file on the arena, where the file starts it, with its sensors'
  // reach; an empty name hides it. A file that cannot be read is shown as an error.
  void ShowRobotFile(const QString& robotFileName);

  void AddObject(const QString& typeName);
  // Opens the arena object editor for the selected object.
  void EditSelected();
  void DeleteSelected();
  void Select(int index);

  const TArena& Arena() const { return *arena_; }
  const QString& FileName() const { return fileName_; }
  bool Changed() const { return changed_; }
  int Selected() const;
  TArenaPlanView& PlanView() const { return *planView_; }

  std::function<void(const QString& arenaFileName)> UseInEvolutionRequested;

protected:
  void closeEvent(QCloseEvent* event) override;
  // The questions to the user, replaced by tests.
  virtual QString ChooseSaveFile(const QString& startFile);
  // The robot file for "Show robot..."; empty when the user cancels.
  virtual QString ChooseRobotFile();
  virtual TChangesChoice AskSaveChanges();
  virtual void ShowError(const QString& message);

private:
  void createMenus();
  QWidget* createObjectPanel();
  void showArena();
  void refreshList();
  void markChanged();
  void updateTitle();
  bool saveTo(const QString& fileName);

  std::unique_ptr<TArena> arena_;
  QString fileName_;
  bool changed_ = false;
  TArenaPlanView* planView_ = nullptr;
  QListWidget* objectList_ = nullptr;
};

}  // namespace vantu
