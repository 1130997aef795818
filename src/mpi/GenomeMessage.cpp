#include "mpi/GenomeMessage.h"

#include <cstdint>
#include <memory>
#include <span>

#include "brain/Genome.h"
#include "brain/LirraBrainGenes.h"
#include "brain/Polynomial.h"

namespace vantu {

namespace {

// What a gene holds: the base gene nothing, a brain gene a utility function or, damaged,
// none (a trial with it fails as it would have where it came from).
enum class TGeneKind : std::uint8_t { Base, BrainWithout, Brain };

void PutFactors(TMessageWriter& writer, std::span<const std::int32_t> factors) {
  writer.Put<std::uint64_t>(factors.size());
  for (const std::int32_t factor : factors) writer.Put(factor);
}

void GetFactors(TMessageReader& reader, TIntegerVector& factors) {
  const std::size_t count = reader.GetCount();
  for (std::size_t i = 0; i < count; ++i) factors.Append(reader.Get<std::int32_t>());
}

void PutPolynomial(TMessageWriter& writer, const TPolynomial& polynomial) {
  writer.PutText(polynomial.Name);
  writer.PutText(polynomial.Text);
  writer.Put<std::uint64_t>(static_cast<std::uint64_t>(polynomial.Terms.Count()));
  for (int i = 1; i <= polynomial.Terms.Count(); ++i) {
    const TTermView term = polynomial.Terms.Item(i);
    writer.Put(term.Coefficient);
    PutFactors(writer, term.VariableIndices);
    PutFactors(writer, term.Exponents);
  }
}

std::unique_ptr<TPolynomial> GetPolynomial(TMessageReader& reader) {
  auto polynomial = TPolynomial::Create();
  polynomial->Name = reader.GetText();
  polynomial->SetText(reader.GetText());
  const std::size_t terms = reader.GetCount();
  for (std::size_t i = 0; i < terms; ++i) {
    TPolynomialTerm term;
    term.Coefficient = reader.Get<double>();
    GetFactors(reader, term.VariableIndices);
    GetFactors(reader, term.Exponents);
    polynomial->AddTerm(term);
  }
  return polynomial;
}

}  // namespace

void PutGenome(TMessageWriter& writer, const TGenome& genome) {
  writer.Put<std::uint64_t>(static_cast<std::uint64_t>(genome.GetNumberOfGenes()));
  for (int i = 1; i <= genome.GetNumberOfGenes(); ++i) {
    const auto* gene = dynamic_cast<const TLirraGene*>(&genome.GetGene(i));
    if (!gene) {
      writer.Put(TGeneKind::Base);
    } else if (!gene->Polynomial) {
      writer.Put(TGeneKind::BrainWithout);
    } else {
      writer.Put(TGeneKind::Brain);
      PutPolynomial(writer, *gene->Polynomial);
    }
  }
}

TGenome GetGenome(TMessageReader& reader) {
  TGenome genome;
  const std::size_t genes = reader.GetCount();
  for (std::size_t i = 0; i < genes; ++i) {
    switch (reader.Get<TGeneKind>()) {
      case TGeneKind::Base:
        genome.AddGene(std::make_unique<TGene>());
        break;
      case TGeneKind::BrainWithout:
        genome.AddGene(std::make_unique<TLirraGene>(nullptr));
        break;
      case TGeneKind::Brain:
        genome.AddGene(std::make_unique<TLirraGene>(GetPolynomial(reader)));
        break;
      default:
        throw EMessageError("A genome message holds a gene of no known kind");
    }
  }
  return genome;
}

}  // namespace vantu
