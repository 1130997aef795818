#pragma once

#include <QMainWindow>
#include <filesystem>
#include <memory>

#include "gui/ReplayView.h"

class QLabel;

namespace vantu {

class TAboutForm;
class TArenaObjectEditor;

// The program's small main window: a title and the menu that opens the evolution window and
// the About window, or quits.
class TMainForm : public QMainWindow {
public:
  explicit TMainForm(std::filesystem::path programDirectory);
  ~TMainForm() override;

  // Given to every evolution window opened from the menu.
  void SetReplayViewFactory(TReplayViewFactory factory) { replayViewFactory_ = std::move(factory); }

  QLabel& NameLabel() const { return *nameLabel_; }

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void Exit1Click();
  void Evolution1Click();
  void About1Click();
  void FormResize();

  std::filesystem::path programDirectory_;
  QLabel* nameLabel_;
  // Made at start-up and kept hidden, ready for whoever needs them.
  std::unique_ptr<TAboutForm> aboutForm_;
  std::unique_ptr<TArenaObjectEditor> arenaObjectEditor_;
  TReplayViewFactory replayViewFactory_;
};

}  // namespace vantu
