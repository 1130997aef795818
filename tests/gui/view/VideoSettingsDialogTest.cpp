#include "gui/view/VideoSettingsDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace vantu {
namespace {

// Answers the dialogs as they open, one answer each, in order.
class TDialogAnswers {
public:
  explicit TDialogAnswers(std::vector<std::function<void(QWidget&)>> answers)
      : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* dialog = QApplication::activeModalWidget();
      if (dialog == nullptr || dialog == last_ || next_ >= answers_.size()) return;
      last_ = dialog;
      answers_[next_++](*dialog);
    });
    timer_.start(5);
  }
  std::size_t Answered() const { return next_; }

private:
  std::vector<std::function<void(QWidget&)>> answers_;
  std::size_t next_ = 0;
  QWidget* last_ = nullptr;
  QTimer timer_;
};

void ChooseFile(QWidget& dialog) {
  auto& files = dynamic_cast<QFileDialog&>(dialog);
  files.selectFile("/tmp/replay.avi");
  static_cast<QDialog&>(files).accept();
}

std::function<void(QWidget&)> Answer(const char* text) {
  return [text](QWidget& dialog) {
    auto& input = dynamic_cast<QInputDialog&>(dialog);
    input.setTextValue(text);
    input.accept();
  };
}

void Cancel(QWidget& dialog) { dynamic_cast<QDialog&>(dialog).reject(); }

void CloseWarning(QWidget& dialog) { dynamic_cast<QMessageBox&>(dialog).accept(); }

TEST(VideoSettingsDialogTest, AsksFileCodecAndSizeAndAsksTheSizeAgainUntilItIsOne) {
  QWidget parent;
  TDialogAnswers answers(
      {ChooseFile, Answer("MPEG-4 part 2"), Answer("12x5"), CloseWarning, Answer("1024x576")});
  const std::optional<TVideoSettings> settings = AskVideoSettings(parent);
  EXPECT_EQ(answers.Answered(), 5u);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->FileName, "/tmp/replay.avi");
  EXPECT_EQ(settings->Codec, TVideoCodec::Mpeg4);
  EXPECT_EQ(settings->Size.Width, 1024);
  EXPECT_EQ(settings->Size.Height, 576);
}

TEST(VideoSettingsDialogTest, OffersTheCommandLinesSizeAndCancellingTheSizeRecordsNothing) {
  QWidget parent;
  QString offered;
  TDialogAnswers answers({ChooseFile, Answer("Motion JPEG"), [&](QWidget& dialog) {
                            offered = dynamic_cast<QInputDialog&>(dialog).textValue();
                            Cancel(dialog);
                          }});
  EXPECT_FALSE(AskVideoSettings(parent));
  EXPECT_EQ(offered, "800x600");
}

}  // namespace
}  // namespace vantu
