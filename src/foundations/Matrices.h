#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vantu {

// Numeric arrays of the whole system. Elements count from 1; storage keeps an unused slot 0
// so that index arithmetic reads like the rules it implements. Accessors do not check their
// index: callers stay within 1 to the size, and indices taken from files are checked where
// they are read.

class TVector {
public:
  TVector() = default;
  explicit TVector(int length);

  int Length() const { return length_; }
  double& Elements(int i) { return elements_[static_cast<std::size_t>(i)]; }
  double Elements(int i) const { return elements_[static_cast<std::size_t>(i)]; }
  // Elements 1 to Length() in order.
  std::span<const double> Values() const {
    return std::span<const double>(elements_).subspan(1, static_cast<std::size_t>(length_));
  }

  void SetLength(int n);
  void Append(double x);
  TVector& Zero();
  void CopyFrom(const TVector& source);
  double Sum() const;
  std::string ToText(char separator) const;

private:
  int length_ = 0;
  std::vector<double> elements_ = std::vector<double>(1, 0.0);
};

class TIntegerVector {
public:
  TIntegerVector() = default;
  explicit TIntegerVector(int count);

  int Count() const { return count_; }
  std::int32_t& Elements(int i) { return elements_[static_cast<std::size_t>(i)]; }
  std::int32_t Elements(int i) const { return elements_[static_cast<std::size_t>(i)]; }
  // Elements 1 to Count, in place.
  std::span<const std::int32_t> Span() const {
    return {elements_.data() + 1, static_cast<std::size_t>(count_)};
  }

  void SetLength(int n);
  void Append(std::int32_t x);
  // Length 0, keeping the storage for what is appended next.
  void Clear();
  TIntegerVector& Zero();
  std::int32_t Max() const;
  bool Equals(const TIntegerVector& other) const;
  void SetToDifference(const TIntegerVector& a, const TIntegerVector& b);

private:
  int count_ = 0;
  std::vector<std::int32_t> elements_ = std::vector<std::int32_t>(1, 0);
};

class TMatrix {
public:
  TMatrix() = default;
  // Throws std::runtime_error("Sorry, out of memory") when the storage cannot be had.
  TMatrix(int rows, int columns);

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  double& Elements(int i, int j) { return elements_[Slot(i, j)]; }
  double Elements(int i, int j) const { return elements_[Slot(i, j)]; }

  void AddRow();
  void SetSize(int rows, int columns);
  double Max() const;
  double Min() const;
  double MeanOfPositive() const;

private:
  std::size_t Slot(int i, int j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(columns_ + 1) +
           static_cast<std::size_t>(j);
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<double> elements_ = std::vector<double>(1, 0.0);
};

}  // namespace vantu
