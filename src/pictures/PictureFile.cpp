#include "pictures/PictureFile.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace vantu {

namespace {

void drawOnWhite(QPaintDevice& device, QSize size, const TPictureDrawing& draw) {
  QPainter painter(&device);
  const QRectF area(QPointF(0, 0), QSizeF(size));
  painter.fillRect(area, Qt::white);
  draw(painter, area);
}

void writePng(QFile& file, QSize size, const TPictureDrawing& draw) {
  QImage image(size, QImage::Format_RGB32);
  drawOnWhite(image, size, draw);
  if (!image.save(&file, "PNG"))
    throw EPictureError(file.fileName().toStdString() + ": cannot be written");
}

void writeSvg(QFile& file, QSize size, const TPictureDrawing& draw) {
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  drawOnWhite(svg, size, draw);
}

void writePdf(QFile& file, QSize size, const TPictureDrawing& draw) {
  QPdfWriter pdf(&file);
  // One unit of the drawing is one point of the page.
  pdf.setResolution(72);
  pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  drawOnWhite(pdf, size, draw);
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
  QFile file(QString::fromStdString(File.string()));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw EPictureError(File.string() + ": cannot be written (" + file.errorString().toStdString() +
                        ")");
  }
  write(file, Size, Draw);
  if (file.error() != QFileDevice::NoError) {
    throw EPictureError(File.string() + ": cannot be written (" + file.errorString().toStdString() +
                        ")");
  }
}

}  // namespace vantu
