#pragma once

namespace vantu {

// Registers the body, motor, battery and sensor classes with the class registry. Call once
// before any robot file is read.
void RegisterRobotHardwareClasses();

}  // namespace vantu
