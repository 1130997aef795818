#pragma once

#include <string>

#include "brain/Genome.h"

namespace vantu {

class TCheckpointLines;

// A genome of utility polynomials as checkpoint lines: "Genes n", then per gene "Terms m" and
// one line per term: coefficient, the count and the variable indices, the count and the
// exponents. Coefficients are written exactly. Throws std::logic_error for a gene that carries
// no polynomial.
void AppendGenomeText(const TGenome& genome, std::string& text);
// Reads what AppendGenomeText wrote; the polynomials' texts are rendered anew.
TGenome ReadGenomeText(TCheckpointLines& lines);

}  // namespace vantu
