#pragma once

namespace vantu {

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 6.28318530717958647693;
inline constexpr double HalfPi = 1.57079632679489661923;
inline constexpr double DegreesToRadians = 0.017453292519943295;

// Pi and 2 pi at extended precision: a sum with them is computed there and rounded to double
// once, so that an angle just past -pi or pi is turned by the true 2 pi.
inline constexpr long double ExtendedPi = 3.14159265358979323846264338327950288L;
inline constexpr long double ExtendedTwoPi = 6.28318530717958647692528676655900577L;

// +1 for X >= 0 (zero included), -1 otherwise.
int Sign(double x);

// The point (x, y) expressed in a frame turned by +angle.
void RotateFrame(double x, double y, double angle, double& x2, double& y2);

// One correction into [-pi, pi]; the angle is assumed to be less than 2 pi outside it. No
// double lies between the double Pi and the true pi, so the comparisons need no extended
// precision; the sums do. Inline: the laser wraps every ray.
inline double WrapAngle(double a) {
  if (a > Pi) return static_cast<double>(a - ExtendedTwoPi);
  if (a < -Pi) return static_cast<double>(a + ExtendedTwoPi);
  return a;
}

}  // namespace vantu
