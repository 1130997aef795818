#include "gui/view/VideoSettingsDialog.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QStringList>
#include <array>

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
  return TVideoSettings{files.selectedFiles().first().toStdString(), CodecNames[codec].Codec};
}

}  // namespace vantu
