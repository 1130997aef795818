#include "pictures/PlotColumns.h"

#include <cmath>

#include "pictures/PlotAxes.h"

namespace vantu {

std::vector<TColumn> ColumnsOf(const TPlotAxes& Axes, std::size_t Count,
                               const std::function<double(std::size_t)>& XOf,
                               const std::function<double(std::size_t)>& ValueOf) {
  const bool perPixel = static_cast<double>(Count) > Axes.Frame().width();
  std::vector<TColumn> columns;
  double column = 0.0;
  for (std::size_t i = 0; i < Count; ++i) {
    const double x = std::floor(Axes.At(XOf(i), 0.0).x());
    if (!perPixel || columns.empty() || x != column) {
      columns.push_back({i, i});
      column = x;
      continue;
    }
    TColumn& last = columns.back();
    const double value = ValueOf(i);
    if (value < ValueOf(last.Lowest)) last.Lowest = i;
    if (value > ValueOf(last.Highest)) last.Highest = i;
  }
  return columns;
}

}  // namespace vantu
