#pragma once

namespace vantu {

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 6.28318530717958647693;
inline constexpr double HalfPi = 1.57079632679489661923;
inline constexpr double DegreesToRadians = 0.017453292519943295;

// +1 for X >= 0 (zero included), -1 otherwise.
int Sign(double x);

// The point (x, y) expressed in a frame turned by +angle.
void RotateFrame(double x, double y, double angle, double& x2, double& y2);

// One correction into [-pi, pi]; the angle is assumed to be less than 2 pi outside it.
double WrapAngle(double a);

}  // namespace vantu
