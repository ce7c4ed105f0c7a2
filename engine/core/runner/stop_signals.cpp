/*
 * The handler only stores the signal number in a flag; the frame loop polls it through stopSignal,
 * and dieOfStopSignal later raises the same signal with its default action.
 */
#include "engine/core/runner/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace bt::engine {

namespace {
volatile std::sig_atomic_t requested = 0;

void markStop(int signal) {
    // The first signal wins: SIGINT followed by SIGTERM leaves SIGINT as the one the program dies
    // of.
    if (requested == 0) requested = signal;
}
}  // namespace

void catchStopSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = markStop;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

void ignoreRefusedWriteSignals() {
    for (int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

int stopSignal() { return requested; }

void dieOfStopSignal() {
    int signal = requested;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace bt::engine
