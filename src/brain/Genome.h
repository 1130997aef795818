#pragma once

#include <memory>
#include <vector>

namespace vantu {

class TMutationParameters;
class TRandom;

// One gene of a genome; the base gene carries nothing and does not mutate.
class TGene {
public:
  TGene() = default;
  virtual ~TGene() = default;
  TGene(const TGene& source) = default;
  TGene& operator=(const TGene&) = delete;

  static std::unique_ptr<TGene> CreateCopy(const TGene& source);
  virtual std::unique_ptr<TGene> Copy() const;
  virtual void Mutate(const TMutationParameters& parameters, TRandom& random);
};

// The ordered genes of an agent, 1-based; gene i belongs to the i-th behavior of the brain in
// pre-order. Copies are deep.
class TGenome {
public:
  TGenome() = default;
  TGenome(const TGenome& source);
  TGenome& operator=(const TGenome& source);
  TGenome(TGenome&&) noexcept = default;
  TGenome& operator=(TGenome&&) noexcept = default;
  ~TGenome() = default;

  static std::unique_ptr<TGenome> Create();
  static std::unique_ptr<TGenome> CreateCopy(const TGenome& source);
  std::unique_ptr<TGenome> Copy() const { return CreateCopy(*this); }

  // The genome owns gene from now on.
  void AddGene(std::unique_ptr<TGene> gene);
  // Appends a copy; gene stays with the caller.
  void AddGene(const TGene& gene);
  // Throws EAssertionFailed outside 1 to GetNumberOfGenes.
  TGene& GetGene(int index) const;
  int GetNumberOfGenes() const { return static_cast<int>(genes_.size()); }
  void Clear() { genes_.clear(); }
  // Every gene in order.
  void Mutate(const TMutationParameters& parameters, TRandom& random);

private:
  std::vector<std::unique_ptr<TGene>> genes_;
};

}  // namespace vantu
