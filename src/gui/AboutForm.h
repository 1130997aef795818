#pragma once

#include <QDialog>

namespace vantu {

// What the program is and who made it.
class TAboutForm : public QDialog {
public:
  explicit TAboutForm(QWidget* parent = nullptr);
};

}  // namespace vantu
