#include "gui/FitnessChart.h"

#include <QChart>
#include <QLineSeries>
#include <QtTest>

namespace vantu {

class FitnessChartTest : public QObject {
  Q_OBJECT

private slots:
  // A line needs two points; a marker shows a single generation.
  void aSingleGenerationIsDrawnAsMarkers() {
    TFitnessChart chart;
    chart.resize(400, 300);
    chart.AddGeneration(1, 5.0, 2.0);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const QImage picture = chart.grab().toImage();
    const QLineSeries* series[] = {&chart.MaximumSeries(), &chart.AverageSeries()};
    for (const QLineSeries* line : series) {
      QVERIFY(line->pointsVisible());
      const QPointF point = line->points().at(0);
      // The chart asks for a series it may change; it only reads it here.
      auto* series = const_cast<QLineSeries*>(line);
      const QPoint at = chart.mapFromScene(chart.chart()->mapToPosition(point, series));
      const QColor drawn = picture.pixelColor(at);
      QVERIFY2(qAbs(drawn.red() - line->color().red()) < 40 &&
                   qAbs(drawn.green() - line->color().green()) < 40 &&
                   qAbs(drawn.blue() - line->color().blue()) < 40,
               qPrintable(line->name() + " " + drawn.name() + " " + line->color().name()));
    }
  }
};

}  // namespace vantu

QTEST_MAIN(vantu::FitnessChartTest)
#include "FitnessChartTest.moc"
