/*
 * Turns a quit signal into a flag to poll and a byte in a pipe to wait on. `Catch` makes the pipe
 * before it installs the handler that writes to it.
 */
#include "engine/device/QuitSignals.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace engine::QuitSignals {
namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

// The handler runs on whichever thread the system picks, so the flag must be one that is safe from any of them.
std::atomic<bool> isAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free);
int news[2] = {-1, -1};

void Answer(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : Signals) sigaction(signal, &action, nullptr);
}

void OnSignal(int signal) {
    // The second signal restores the system's answer and raises itself again; blocked while its
    // handler runs, it strikes when this returns.
    if (isAsked.exchange(true)) {
        Answer(SIG_DFL);
        raise(signal);
        return;
    }
    const char byte = 1;
    [[maybe_unused]] const auto written = write(news[1], &byte, 1);
}

}  // namespace

void Catch() {
    // Made once, however often this is called. It does not block, so the handler cannot hang on a
    // full pipe.
    if (news[0] < 0 && pipe2(news, O_CLOEXEC | O_NONBLOCK) != 0) news[0] = news[1] = -1;
    Answer(OnSignal);
}

bool IsAsked() { return isAsked; }

int News() { return news[0]; }

void KeepFromThisThread(bool isKept) {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : Signals) sigaddset(&signals, signal);
    pthread_sigmask(isKept ? SIG_BLOCK : SIG_UNBLOCK, &signals, nullptr);
}

}  // namespace engine::QuitSignals
