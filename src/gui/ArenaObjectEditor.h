#pragma once

#include <QDialog>
#include <QString>

class QTabWidget;

namespace vantu {

// The dialog that shows and edits one arena object: a "Common" tab for the members every type
// has and one tab per type, each hidden until ShowTab shows it. EditArenaObject fills and
// reads its controls, which are found by their names ("edtName", "chkWallTransparent").
class TArenaObjectEditor : public QDialog {
public:
  explicit TArenaObjectEditor(QWidget* parent = nullptr);

  void HideAllTabs();
  // Shows the tab of the sheet named so (letter case ignored); false when there is none.
  bool ShowTab(const QString& name);

  QString Text(const char* editName) const;
  void SetText(const char* editName, const QString& text);
  bool Checked(const char* checkName) const;
  void SetChecked(const char* checkName, bool checked);

  QTabWidget& PageControl() const { return *pageControl_; }

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void FormShow();

  QTabWidget* pageControl_;
};

}  // namespace vantu
