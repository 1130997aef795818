#include "gui/FitnessChart.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace vantu {

TFitnessChart::TFitnessChart(QWidget* parent)
    : QChartView(parent),
      maximum_(new QLineSeries),
      average_(new QLineSeries),
      generationAxis_(new QValueAxis),
      fitnessAxis_(new QValueAxis) {
  setObjectName("FitnessChart");
  auto* fitnessPlot = new QChart;
  maximum_->setName("Maximum fitness");
  average_->setName("Average fitness");
  fitnessPlot->addSeries(maximum_);
  fitnessPlot->addSeries(average_);
  generationAxis_->setTitleText("Generation");
  generationAxis_->setLabelFormat("%d");
  fitnessAxis_->setTitleText("Fitness");
  fitnessPlot->addAxis(generationAxis_, Qt::AlignBottom);
  fitnessPlot->addAxis(fitnessAxis_, Qt::AlignLeft);
  for (QLineSeries* series : {maximum_, average_}) {
    series->attachAxis(generationAxis_);
    series->attachAxis(fitnessAxis_);
    // A marker on every generation, so that a single one shows too.
    series->setPointsVisible(true);
    series->setMarkerSize(7.0);
  }
  fitnessPlot->legend()->setAlignment(Qt::AlignBottom);
  fitnessPlot->setMargins(QMargins(4, 4, 4, 4));
  setChart(fitnessPlot);
  setRenderHint(QPainter::Antialiasing);
  Clear();
}

void TFitnessChart::Clear() {
  maximum_->clear();
  average_->clear();
  fitAxes();
}

void TFitnessChart::AddGeneration(int generation, double maximumFitness, double averageFitness) {
  maximum_->append(generation, maximumFitness);
  average_->append(generation, averageFitness);
  fitAxes();
}

void TFitnessChart::fitAxes() {
  // Whole generation numbers, at most about ten of them labelled.
  const int last = std::max(2, static_cast<int>(maximum_->count()));
  generationAxis_->setRange(1, last);
  generationAxis_->setTickType(QValueAxis::TicksDynamic);
  generationAxis_->setTickAnchor(1);
  generationAxis_->setTickInterval(std::max(1, (last - 1 + 9) / 10));
  double bottom = 0.0;
  double top = 1.0;
  for (const QLineSeries* series : {maximum_, average_}) {
    for (const QPointF& point : series->points()) {
      bottom = std::min(bottom, point.y());
      top = std::max(top, point.y());
    }
  }
  fitnessAxis_->setRange(bottom, top + 0.1 * (top - bottom));
}

}  // namespace vantu
