#include "engine/device/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace engine::QuitSignals {
namespace {

volatile std::sig_atomic_t isAsked = 0;

void OnSignal(int) { isAsked = 1; }

}  // namespace

void Catch() {
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool IsAsked() { return isAsked; }

}  // namespace engine::QuitSignals
