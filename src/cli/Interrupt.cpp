#include "cli/Interrupt.h"

#include <array>
#include <csignal>

namespace vantu {

namespace {

constexpr std::array<int, 3> handledSignals{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t signalsReceived = 0;
volatile std::sig_atomic_t lastSignal = 0;

extern "C" void OnInterrupt(int signal) {
  lastSignal = signal;
  signalsReceived = signalsReceived + 1;
  if (signalsReceived >= 2) {
    for (int handled : handledSignals) std::signal(handled, SIG_DFL);
  }
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGINT:
      return "Ctrl-C (SIGINT)";
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "A signal";
  }
}

}  // namespace

void InstallInterruptHandler() {
  signalsReceived = 0;
  lastSignal = 0;
  for (int signal : handledSignals) std::signal(signal, OnInterrupt);
}

TStopRequest InterruptRequest() {
  const int received = signalsReceived;
  if (received == 0) return {};
  return {received == 1 ? TStopKind::AfterGeneration : TStopKind::Now, SignalName(lastSignal)};
}

}  // namespace vantu
