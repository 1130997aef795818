#include "scene/MouseNavigation.h"

#include <cmath>

namespace vantu {
namespace {

bool anyKey(const TMouseButtons& buttons) {
  return buttons.Shift || buttons.Control || buttons.Alt;
}

bool only(const TMouseButtons& buttons, bool left, bool right) {
  return buttons.Left == left && buttons.Right == right && !buttons.Middle && !anyKey(buttons);
}

TCameraMove Zoom(double dy) {
  TCameraMove move;
  move.Kind = cmZoom;
  move.DistanceFactor = std::pow(1.1, dy / 4.0);
  return move;
}

}  // namespace

double PanScale(double DistanceToTarget, double FocalLength) {
  return 0.12 * DistanceToTarget / FocalLength;
}

void TMouseNavigation::MouseDown(int X, int Y) {
  MouseX = X;
  MouseY = Y;
}

TCameraMove TMouseNavigation::Wheel(double Notches) { return Zoom(-Notches * WheelPixelsPerNotch); }

TCameraMove TMouseNavigation::MouseMove(const TMouseButtons& Buttons, int X, int Y) {
  const double dx = static_cast<double>(MouseX) - X;
  const double dy = static_cast<double>(MouseY) - Y;
  MouseX = X;
  MouseY = Y;

  TCameraMove move;
  if (Buttons.Left && Buttons.Right) {
    move = Zoom(dy);
  } else if (only(Buttons, false, true)) {
    move.Kind = cmOrbit;
    move.PitchDegrees = dy;
    move.TurnDegrees = dx;
  } else if (only(Buttons, true, false)) {
    move.Kind = cmPan;
    move.ScreenX = dx;
    move.ScreenY = -dy;
  }
  return move;
}

}  // namespace vantu
