#include "pictures/PictureFile.h"

#include <QFont>

#include <unistd.h>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "foundations/AtomicFile.h"

namespace vantu {

namespace {

// Whether the painter finished: a writer that fails at its end says so only there.
bool drawOnWhite(QPaintDevice& device, QSize size, const TPictureDrawing& draw) {
  QPainter painter(&device);
  const QRectF area(QPointF(0, 0), QSizeF(size));
  painter.fillRect(area, Qt::white);
  draw(painter, area);
  return painter.end();
}

bool writePng(QFile& file, QSize size, const TPictureDrawing& draw) {
  QImage image(size, QImage::Format_RGB32);
  return drawOnWhite(image, size, draw) && image.save(&file, "PNG");
}

bool writeSvg(QFile& file, QSize size, const TPictureDrawing& draw) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  return drawOnWhite(svg, size, draw);
}

bool writePdf(QFile& file, QSize size, const TPictureDrawing& draw) {
  QPdfWriter pdf(&file);
  // One unit of the drawing is one point of the page.
  pdf.setResolution(72);
  pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  return drawOnWhite(pdf, size, draw);
}

[[noreturn]] void refuse(const std::filesystem::path& file, const std::string& reason) {
  throw EPictureError(file.string() + ": cannot be written (" + reason + ")");
}

// Writes the picture into partial and checks that all of it reached the disk.
void writeWhole(const std::filesystem::path& partial, const std::filesystem::path& final,
                bool (*write)(QFile&, QSize, const TPictureDrawing&), QSize size,
                const TPictureDrawing& draw) {
  QFile file(QString::fromStdString(partial.string()));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    refuse(final, file.errorString().toStdString());
  }
  const bool drawn = write(file, size, draw);
  const bool flushed = file.flush() && ::fsync(file.handle()) == 0;
  const qint64 written = file.size();
  file.close();
  if (file.error() != QFileDevice::NoError) refuse(final, file.errorString().toStdString());
  if (!drawn || !flushed) refuse(final, "the picture could not be finished");
  std::error_code error;
  if (written <= 0 ||
      std::filesystem::file_size(partial, error) != static_cast<std::uintmax_t>(written)) {
    refuse(final, "the file was cut short");
  }
}

}  // namespace

void SavePicture(const std::filesystem::path& File, QSize Size, const TPictureDrawing& Draw) {
  const QString extension = QString::fromStdString(File.extension().string()).toLower();
  const auto write = extension == ".png"   ? writePng
                     : extension == ".svg" ? writeSvg
                     : extension == ".pdf" ? writePdf
                                           : nullptr;
  if (write == nullptr) {
    throw EPictureError(File.string() + ": a picture's file name ends in .png, .svg or .pdf");
  }
  // Under a name of its own until it is whole, so that no cut-off picture carries the name.
  const std::filesystem::path partial = PartialFileName(File);
  try {
    writeWhole(partial, File, write, Size, Draw);
    std::error_code error;
    std::filesystem::rename(partial, File, error);
    if (error) refuse(File, error.message());
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw;
  }
}

void SetPictureFont(QPainter& Painter) {
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  Painter.setFont(font);
}

}  // namespace vantu
