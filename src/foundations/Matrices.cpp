#include "foundations/Matrices.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "foundations/Assertion.h"
#include "foundations/TextFormat.h"

namespace vantu {

namespace {
std::size_t Slots(int count) { return static_cast<std::size_t>(count) + 1; }
}  // namespace

TVector::TVector(int length) : length_(std::max(length, 0)), elements_(Slots(length_), 0.0) {}

void TVector::SetLength(int n) {
  if (n <= 0) return;
  elements_.resize(Slots(n), 0.0);
  length_ = n;
}

void TVector::Append(double x) {
  elements_.push_back(x);
  ++length_;
}

TVector& TVector::Zero() {
  std::fill(elements_.begin() + 1, elements_.end(), 0.0);
  return *this;
}

void TVector::CopyFrom(const TVector& source) {
  Assert(source.length_ == length_);
  elements_ = source.elements_;
}

double TVector::Sum() const {
  double sum = 0.0;
  for (int i = 1; i <= length_; ++i) sum += Elements(i);
  return sum;
}

std::string TVector::ToText(char separator) const {
  if (length_ == 0) return {};
  std::string text = FormatFixed(Elements(1), 4);
  for (int i = 2; i <= length_; ++i) {
    // The separator stands between two blanks: "%s %s %.4f".
    text += ' ';
    text += separator;
    text += ' ';
    text += FormatFixed(Elements(i), 4);
  }
  return text;
}

TIntegerVector::TIntegerVector(int count)
    : count_(std::max(count, 0)), elements_(Slots(count_), 0) {}

void TIntegerVector::SetLength(int n) {
  if (n <= 0) return;
  elements_.resize(Slots(n), 0);
  count_ = n;
}

void TIntegerVector::Clear() {
  elements_.resize(1);
  count_ = 0;
}

void TIntegerVector::Append(std::int32_t x) {
  elements_.push_back(x);
  ++count_;
}

TIntegerVector& TIntegerVector::Zero() {
  std::fill(elements_.begin() + 1, elements_.end(), 0);
  return *this;
}

std::int32_t TIntegerVector::Max() const {
  Assert(count_ > 0);
  std::int32_t result = Elements(1);
  for (int i = 2; i <= count_; ++i) {
    if (Elements(i) > result) result = Elements(i);
  }
  return result;
}

bool TIntegerVector::Equals(const TIntegerVector& other) const {
  return count_ == other.count_ && elements_ == other.elements_;
}

void TIntegerVector::SetToDifference(const TIntegerVector& a, const TIntegerVector& b) {
  const int n = std::min(a.count_, b.count_);
  std::vector<std::int32_t> difference(Slots(n), 0);
  for (int i = 1; i <= n; ++i) {
    // Wrap-around like 32-bit hardware arithmetic rather than undefined overflow.
    difference[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(a.Elements(i)) - static_cast<std::uint32_t>(b.Elements(i)));
  }
  elements_ = std::move(difference);
  count_ = n;
}

TMatrix::TMatrix(int rows, int columns) {
  try {
    SetSize(rows, columns);
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("Sorry, out of memory");
  } catch (const std::length_error&) {
    throw std::runtime_error("Sorry, out of memory");
  }
}

void TMatrix::AddRow() {
  elements_.resize(elements_.size() + static_cast<std::size_t>(columns_ + 1), 0.0);
  ++rows_;
}

void TMatrix::SetSize(int rows, int columns) {
  if (rows <= 0 || columns <= 0) return;
  const std::size_t stride = Slots(columns);
  std::vector<double> resized(Slots(rows) * stride, 0.0);
  const int keptRows = std::min(rows, rows_);
  const int keptColumns = std::min(columns, columns_);
  for (int i = 1; i <= keptRows; ++i) {
    for (int j = 1; j <= keptColumns; ++j) {
      resized[static_cast<std::size_t>(i) * stride + static_cast<std::size_t>(j)] = Elements(i, j);
    }
  }
  elements_ = std::move(resized);
  rows_ = rows;
  columns_ = columns;
}

double TMatrix::Max() const {
  Assert(rows_ > 0 && columns_ > 0);
  double result = Elements(1, 1);
  for (int i = 1; i <= rows_; ++i) {
    for (int j = 1; j <= columns_; ++j) {
      if (Elements(i, j) > result) result = Elements(i, j);
    }
  }
  return result;
}

namespace {

// What "if not (x >= result) then result := x" leaves in Result after the N values. Four values
// without NaN enter at once as their least, taken as std::min takes it, the first of equals:
// the rule keeps Result against the least as against each of them. Brains take the least of a
// laser's readings several times a step.
double ScanMinimum(double result, const double* x, std::size_t n) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const double least = std::min(std::min(x[i], x[i + 1]), std::min(x[i + 2], x[i + 3]));
    const bool numbers =
        (x[i] == x[i]) & (x[i + 1] == x[i + 1]) & (x[i + 2] == x[i + 2]) & (x[i + 3] == x[i + 3]);
    if (numbers) {
      if (!(least >= result)) result = least;
    } else {
      for (std::size_t k = i; k < i + 4; ++k) {
        if (!(x[k] >= result)) result = x[k];
      }
    }
  }
  for (; i < n; ++i) {
    if (!(x[i] >= result)) result = x[i];
  }
  return result;
}

}  // namespace

double TMatrix::Min() const {
  Assert(rows_ > 0 && columns_ > 0);
  double result = Elements(1, 1);
  for (int i = 1; i <= rows_; ++i) {
    result = ScanMinimum(result, &elements_[Slot(i, 1)], static_cast<std::size_t>(columns_));
  }
  return result;
}

double TMatrix::MeanOfPositive() const {
  double sum = 0.0;
  int count = 0;
  for (int i = 1; i <= rows_; ++i) {
    for (int j = 1; j <= columns_; ++j) {
      if (Elements(i, j) > 0.0) {
        sum += Elements(i, j);
        ++count;
      }
    }
  }
  return count == 0 ? 0.0 : sum / count;
}

}  // namespace vantu
