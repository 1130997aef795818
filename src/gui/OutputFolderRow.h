#pragma once

#include <QGroupBox>
#include <QString>
#include <filesystem>
#include <functional>

class QLineEdit;
class QPushButton;

namespace vantu {

// "Output folder:": where the window's runs are made, as `--output` names it for the command
// line, with a Browse button that asks for another folder, starting in the one named.
class TOutputFolderRow : public QGroupBox {
public:
  // Asks for a folder, starting in the one given; an empty text when the user cancels.
  using TFolderChooser = std::function<QString(const QString& startFolder)>;

  explicit TOutputFolderRow(TFolderChooser choose, QWidget* parent = nullptr);

  // The whole path of the folder named; the working directory when the box is empty.
  std::filesystem::path Folder() const;
  void SetFolder(const std::filesystem::path& folder);
  void SetEditable(bool editable);

private:
  QLineEdit* box_;
  QPushButton* browse_;
};

}  // namespace vantu
