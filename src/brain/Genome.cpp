#include "brain/Genome.h"

#include "foundations/Assertion.h"

namespace vantu {

std::unique_ptr<TGene> TGene::CreateCopy(const TGene& source) { return source.Copy(); }

std::unique_ptr<TGene> TGene::Copy() const { return std::make_unique<TGene>(*this); }

void TGene::Mutate(const TMutationParameters&, TRandom&) {}

TGenome::TGenome(const TGenome& source) {
  for (const auto& gene : source.genes_) AddGene(*gene);
}

TGenome& TGenome::operator=(const TGenome& source) {
  if (&source != this) *this = TGenome(source);
  return *this;
}

std::unique_ptr<TGenome> TGenome::Create() { return std::make_unique<TGenome>(); }

std::unique_ptr<TGenome> TGenome::CreateCopy(const TGenome& source) {
  return std::make_unique<TGenome>(source);
}

void TGenome::AddGene(std::unique_ptr<TGene> gene) { genes_.push_back(std::move(gene)); }

void TGenome::AddGene(const TGene& gene) { genes_.push_back(gene.Copy()); }

TGene& TGenome::GetGene(int index) const {
  Assert(index >= 1 && index <= GetNumberOfGenes());
  return *genes_[static_cast<std::size_t>(index - 1)];
}

void TGenome::Mutate(const TMutationParameters& parameters, TRandom& random) {
  for (const auto& gene : genes_) gene->Mutate(parameters, random);
}

}  // namespace vantu
