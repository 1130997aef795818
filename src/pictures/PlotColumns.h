#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace vantu {

class TPlotAxes;

// The indices of the lowest and the highest value among those drawn in one pixel column.
struct TColumn {
  std::size_t Lowest;
  std::size_t Highest;
};

// Every point a column of its own; or, for a series longer than the plot is wide, the points
// that share a pixel column together, so that a series of millions of points costs no more to
// draw than one of a thousand. XOf and ValueOf give point I's x (in the axes' units) and value.
std::vector<TColumn> ColumnsOf(const TPlotAxes& Axes, std::size_t Count,
                               const std::function<double(std::size_t)>& XOf,
                               const std::function<double(std::size_t)>& ValueOf);

}  // namespace vantu
