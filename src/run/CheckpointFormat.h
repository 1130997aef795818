#pragma once

#include <string>

#include "run/Checkpoint.h"

namespace vantu {

// The checkpoint as plain text (docs/checkpoint.md describes it), closed by the SHA-256 digest
// of everything before that line.
std::string CheckpointText(const TCheckpoint& checkpoint);
// Throws ECheckpointError naming source and the line for anything but a whole, undamaged
// checkpoint of this version.
TCheckpoint ParseCheckpoint(const std::string& text, const std::string& source);

}  // namespace vantu
