#pragma once

namespace vantu {

// Registers the hormone, variable, polynomial, brain and behavior classes with the class
// registry.
void RegisterBrainClasses();

}  // namespace vantu
