#include "gui/view/VideoSettingsDialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>
#include <array>
#include <string>

namespace vantu {
namespace {

struct TCodecName {
  const char* Caption;
  TVideoCodec Codec;
};

constexpr std::array<TCodecName, 3> CodecNames{{
    {"Motion JPEG", TVideoCodec::MotionJpeg},
    {"MPEG-4 part 2", TVideoCodec::Mpeg4},
    {"Uncompressed", TVideoCodec::Uncompressed},
}};

// Offered first; any other size can be typed.
constexpr std::array<const char*, 4> SizeChoices{"640x480", "800x600", "1280x720", "1920x1080"};

QString SizeText(const TFrameSize& size) {
  return QString("%1x%2").arg(size.Width).arg(size.Height);
}

// Asked again until the text is a size or the user cancels.
std::optional<TFrameSize> AskSize(QWidget& parent) {
  QStringList sizes;
  for (const char* size : SizeChoices) sizes << size;
  const int standard = static_cast<int>(sizes.indexOf(SizeText(DefaultVideoSize)));
  for (;;) {
    bool chosen = false;
    const QString text = QInputDialog::getItem(&parent, "Record AVI", "Size (WIDTHxHEIGHT):", sizes,
                                               standard, true, &chosen);
    if (!chosen) return std::nullopt;
    if (const auto size = ParseVideoSize(text.trimmed().toStdString())) return size;
    QMessageBox::warning(
        &parent, "Record AVI",
        QString("%1 is not a video size: WIDTHxHEIGHT expected, each from %2 to %3")
            .arg(text)
            .arg(MinimumVideoSide)
            .arg(MaximumVideoSide));
  }
}

}  // namespace

std::optional<TVideoSettings> AskVideoSettings(QWidget& parent) {
  QFileDialog files(&parent, "Record AVI", QString(), "AVI video (*.avi)");
  files.setAcceptMode(QFileDialog::AcceptSave);
  files.setDefaultSuffix("avi");
  if (files.exec() != QDialog::Accepted || files.selectedFiles().isEmpty()) return std::nullopt;

  QStringList captions;
  for (const TCodecName& name : CodecNames) captions << name.Caption;
  bool chosen = false;
  const QString caption =
      QInputDialog::getItem(&parent, "Record AVI", "Codec:", captions, 0, false, &chosen);
  if (!chosen) return std::nullopt;
  const auto codec = static_cast<std::size_t>(captions.indexOf(caption));
  if (codec >= CodecNames.size()) return std::nullopt;
  const std::optional<TFrameSize> size = AskSize(parent);
  if (!size) return std::nullopt;
  return TVideoSettings{files.selectedFiles().first().toStdString(), CodecNames[codec].Codec,
                        *size};
}

}  // namespace vantu
