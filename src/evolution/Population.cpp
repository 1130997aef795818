#include "evolution/Population.h"

#include <limits>

#include "foundations/Assertion.h"

namespace vantu {

namespace {

constexpr double noFitness = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TPopulation::TPopulation(const TPopulation& source) {
  for (const auto& individual : source.individuals_) AddIndividual(*individual);
}

std::unique_ptr<TPopulation> TPopulation::Create() { return std::make_unique<TPopulation>(); }

std::unique_ptr<TPopulation> TPopulation::CreateCopy(const TPopulation& source) {
  return std::make_unique<TPopulation>(source);
}

TAgent& TPopulation::GetIndividual(int index) const {
  Assert(index >= 1 && index <= Count());
  return *individuals_[static_cast<std::size_t>(index - 1)];
}

void TPopulation::SetIndividual(int index, std::unique_ptr<TAgent> agent) {
  Assert(index >= 1 && index <= Count() && agent != nullptr);
  individuals_[static_cast<std::size_t>(index - 1)] = std::move(agent);
}

void TPopulation::AddIndividual(const TAgent& agent) { individuals_.push_back(agent.Copy()); }

void TPopulation::AddIndividual(std::unique_ptr<TAgent> agent) {
  Assert(agent != nullptr);
  individuals_.push_back(std::move(agent));
}

double TPopulation::GetAverageFitness() const {
  if (Count() == 0) return noFitness;
  double sum = 0.0;
  for (const auto& individual : individuals_) sum += individual->Fitness;
  return sum / Count();
}

template <class TBetter>
int TPopulation::IndexOfFirstExtreme(TBetter better) const {
  int best = 1;
  for (int i = 2; i <= Count(); ++i) {
    if (better(GetIndividual(i).Fitness, GetIndividual(best).Fitness)) best = i;
  }
  return best;
}

double TPopulation::GetMaximumFitness() const {
  if (Count() == 0) return noFitness;
  return GetBestIndividual().Fitness;
}

double TPopulation::GetMinimumFitness() const {
  if (Count() == 0) return noFitness;
  return GetIndividual(IndexOfWorst()).Fitness;
}

TAgent& TPopulation::GetBestIndividual() const {
  return GetIndividual(IndexOfFirstExtreme([](double a, double b) { return a > b; }));
}

int TPopulation::IndexOfWorst() const {
  if (Count() == 0) return 0;
  return IndexOfFirstExtreme([](double a, double b) { return a < b; });
}

int TPopulation::IndexOfSecondWorst() const {
  if (Count() < 2) return 0;
  const int worst = IndexOfWorst();
  int candidate = worst == 1 ? 2 : 1;
  for (int i = candidate + 1; i <= Count(); ++i) {
    if (i != worst && GetIndividual(i).Fitness < GetIndividual(candidate).Fitness) candidate = i;
  }
  return candidate;
}

void TPopulation::AssignRanks() {
  for (const auto& individual : individuals_) {
    int lower = 0;
    for (const auto& other : individuals_) {
      if (other->Fitness < individual->Fitness) ++lower;
    }
    individual->Rank = 1.0 + lower;
  }
}

}  // namespace vantu
