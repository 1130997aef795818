#pragma once

#include "mpi/MessageBytes.h"

namespace vantu {

class TRobot;

// What a robot carries from one trial into its copies and so into the next trial: the
// readings and poses its sensors were left with.
void PutCarriedState(TMessageWriter& writer, const TRobot& robot);
// Gives robot, made from the same robot file, the state PutCarriedState wrote. Throws
// EMessageError when the state does not fit its sensors.
void GetCarriedState(TMessageReader& reader, TRobot& robot);

}  // namespace vantu
