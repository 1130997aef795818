#pragma once

namespace vantu {

// Wall-clock milliseconds of one replay step: TimeStep x 1000 rounded to the nearest whole
// number, halves to the even neighbour.
int StepMilliseconds(double TimeStep);
// Steps between two video frames, so that the video runs at 25 frames per simulated second:
// 1 / (TimeStep x 25) rounded the same way, at least 1.
int StepsPerVideoFrame(double TimeStep);

}  // namespace vantu
