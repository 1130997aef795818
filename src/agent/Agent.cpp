#include "agent/Agent.h"

namespace vantu {

namespace {

[[noreturn]] void Unable(const std::string& what) {
  throw ERobotError("An agent of class TAgent cannot " + what);
}

}  // namespace

TAgent::TAgent(const TAgent& source)
    : TDododozarObject(source), Fitness(source.Fitness), Genome(source.Genome) {}

std::unique_ptr<TAgent> TAgent::Create() { return std::make_unique<TAgent>(); }

std::unique_ptr<TAgent> TAgent::Copy() const { return std::make_unique<TAgent>(*this); }

void TAgent::ApplyGenome() { Unable("apply a genome"); }

void TAgent::PrepareForSimulation() { Unable("prepare for a simulation"); }

void TAgent::Move(const TArena&, double) { Unable("move"); }

void TAgent::Mutate(const TMutationParameters&, TRandom&) { Unable("mutate"); }

}  // namespace vantu
