#pragma once

namespace vantu {

// Mouse buttons and modifier keys held during a move.
struct TMouseButtons {
  bool Left = false;
  bool Right = false;
  bool Middle = false;
  bool Shift = false;
  bool Control = false;
  bool Alt = false;
};

enum TCameraMoveKind { cmNone, cmZoom, cmOrbit, cmPan };

// What one mouse move asks of the camera.
struct TCameraMove {
  TCameraMoveKind Kind = cmNone;
  double DistanceFactor = 1.0;  // zoom: the camera's distance to its target is multiplied by it
  double PitchDegrees = 0.0;    // orbit around the target
  double TurnDegrees = 0.0;
  double ScreenX = 0.0;  // pan: screen displacement, to be scaled by PanScale and moved in
  double ScreenY = 0.0;  // the view plane; the target moves, then the camera is updated
};

// The scale of a pan's screen displacement.
double PanScale(double DistanceToTarget, double FocalLength);

// Orbit, pan and zoom with the mouse: both buttons zoom (whatever keys are held), the right
// button alone orbits, the left button alone pans; any other combination does nothing.
class TMouseNavigation {
public:
  int MouseX = 0;
  int MouseY = 0;

  void MouseDown(int X, int Y);
  // Always remembers the new position.
  TCameraMove MouseMove(const TMouseButtons& Buttons, int X, int Y);
  // The wheel zooms by the rule of the two-button drag: a notch turned away from the user is
  // a drag of WheelPixelsPerNotch pixels down, which brings the camera nearer.
  static TCameraMove Wheel(double Notches);

  static constexpr double WheelPixelsPerNotch = 4.0;
};

}  // namespace vantu
