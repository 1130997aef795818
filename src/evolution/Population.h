#pragma once

#include <memory>
#include <vector>

#include "agent/Agent.h"

namespace vantu {

// The individuals of one generation, 1-based. The population owns every individual; nothing
// outside holds one of them.
class TPopulation {
public:
  TPopulation() = default;
  // A copy of every individual, in order.
  TPopulation(const TPopulation& source);
  TPopulation& operator=(const TPopulation&) = delete;
  ~TPopulation() = default;

  static std::unique_ptr<TPopulation> Create();
  static std::unique_ptr<TPopulation> CreateCopy(const TPopulation& source);

  int Count() const { return static_cast<int>(individuals_.size()); }
  // Throws EAssertionFailed outside 1 to Count.
  TAgent& GetIndividual(int index) const;
  // Releases the individual at index and puts agent in its place. Throws EAssertionFailed
  // outside 1 to Count or when agent is empty.
  void SetIndividual(int index, std::unique_ptr<TAgent> agent);
  // Appends a copy; agent stays with the caller.
  void AddIndividual(const TAgent& agent);
  // Appends agent itself. Throws EAssertionFailed when it is empty.
  void AddIndividual(std::unique_ptr<TAgent> agent);

  // The statistics of an empty population are NaN: it has no fitness to report.
  double GetAverageFitness() const;
  double GetMaximumFitness() const;
  double GetMinimumFitness() const;
  // The first individual of maximal fitness. Throws EAssertionFailed when empty.
  TAgent& GetBestIndividual() const;
  // The first individual of minimal fitness; 0 when empty.
  int IndexOfWorst() const;
  // The first individual other than the worst of minimal fitness among the rest; 0 when
  // there are fewer than two individuals.
  int IndexOfSecondWorst() const;
  // Rank = 1 + the number of individuals of strictly lower fitness.
  void AssignRanks();

private:
  // The first individual whose fitness beats every earlier one by better(a, b).
  template <class TBetter>
  int IndexOfFirstExtreme(TBetter better) const;

  std::vector<std::unique_ptr<TAgent>> individuals_;
};

}  // namespace vantu
