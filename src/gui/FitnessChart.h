#pragma once

#include <QChartView>

class QLineSeries;
class QValueAxis;

namespace vantu {

// The maximum and average fitness of every evaluated generation, drawn as the run goes on.
class TFitnessChart : public QChartView {
public:
  explicit TFitnessChart(QWidget* parent = nullptr);

  void Clear();
  void AddGeneration(int generation, double maximumFitness, double averageFitness);

  const QLineSeries& MaximumSeries() const { return *maximum_; }
  const QLineSeries& AverageSeries() const { return *average_; }

private:
  void fitAxes();

  QLineSeries* maximum_;
  QLineSeries* average_;
  QValueAxis* generationAxis_;
  QValueAxis* fitnessAxis_;
};

}  // namespace vantu
