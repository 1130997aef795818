#pragma once

#include "mpi/MessageBytes.h"

namespace vantu {

class TGenome;

// A genome as it travels to the process that evaluates it: every gene exactly as it is,
// so that the trial there runs as it would here.
void PutGenome(TMessageWriter& writer, const TGenome& genome);
// Throws EMessageError for bytes PutGenome did not write.
TGenome GetGenome(TMessageReader& reader);

}  // namespace vantu
