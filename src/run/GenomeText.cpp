#include "run/GenomeText.h"

#include <stdexcept>

#include "brain/LirraBrainGenes.h"
#include "run/CheckpointLines.h"

namespace vantu {

namespace {

// More than any genome a run can draw; keeps a damaged count from asking for endless lines.
constexpr std::int64_t maximumCount = 100'000'000;

void AppendNumbers(std::span<const std::int32_t> numbers, std::string& text) {
  text += ' ' + std::to_string(numbers.size());
  for (const std::int32_t number : numbers) text += ' ' + std::to_string(number);
}

void AppendPolynomialText(const TPolynomial& polynomial, std::string& text) {
  text += "Terms " + std::to_string(polynomial.Terms.Count()) + '\n';
  for (int t = 1; t <= polynomial.Terms.Count(); ++t) {
    const TTermView term = polynomial.Terms.Item(t);
    text += ExactText(term.Coefficient);
    AppendNumbers(term.VariableIndices, text);
    AppendNumbers(term.Exponents, text);
    text += '\n';
  }
}

// Reads "count n1 ... ncount" from words at position, moving position past them.
TIntegerVector ReadNumbers(TCheckpointLines& lines, const std::vector<std::string_view>& words,
                           std::size_t& position) {
  if (position >= words.size()) lines.Fail("a count of numbers expected");
  const auto count = lines.Integer(words[position++], 0, maximumCount);
  if (words.size() - position < static_cast<std::size_t>(count)) lines.Fail("numbers missing");
  TIntegerVector numbers;
  for (std::int64_t i = 0; i < count; ++i) {
    numbers.Append(
        static_cast<std::int32_t>(lines.Integer(words[position++], INT32_MIN, INT32_MAX)));
  }
  return numbers;
}

TPolynomialTerm ReadTerm(TCheckpointLines& lines) {
  const std::vector<std::string_view> words = lines.Words();
  if (words.empty()) lines.Fail("a term expected");
  TPolynomialTerm term;
  term.Coefficient = lines.Real(words[0]);
  std::size_t position = 1;
  term.VariableIndices = ReadNumbers(lines, words, position);
  term.Exponents = ReadNumbers(lines, words, position);
  if (position != words.size()) lines.Fail("more numbers than a term holds");
  return term;
}

std::unique_ptr<TPolynomial> ReadPolynomial(TCheckpointLines& lines) {
  auto polynomial = TPolynomial::Create();
  const auto count = lines.Integer(lines.Value("Terms"), 0, maximumCount);
  for (std::int64_t t = 0; t < count; ++t) polynomial->AddTerm(ReadTerm(lines));
  polynomial->ToText();
  return polynomial;
}

}  // namespace

void AppendGenomeText(const TGenome& genome, std::string& text) {
  text += "Genes " + std::to_string(genome.GetNumberOfGenes()) + '\n';
  for (int k = 1; k <= genome.GetNumberOfGenes(); ++k) {
    const auto* gene = dynamic_cast<const TLirraGene*>(&genome.GetGene(k));
    if (gene == nullptr || !gene->Polynomial) {
      throw std::logic_error("Only genes of utility polynomials can be kept in a checkpoint");
    }
    AppendPolynomialText(*gene->Polynomial, text);
  }
}

TGenome ReadGenomeText(TCheckpointLines& lines) {
  TGenome genome;
  const auto count = lines.Integer(lines.Value("Genes"), 0, maximumCount);
  for (std::int64_t k = 0; k < count; ++k) {
    genome.AddGene(std::make_unique<TLirraGene>(ReadPolynomial(lines)));
  }
  return genome;
}

}  // namespace vantu
