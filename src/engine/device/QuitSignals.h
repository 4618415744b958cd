#pragma once

/// SIGINT, SIGTERM and SIGHUP (the terminal that started the game was closed) end the game as a close of its window
/// does: with the quit and its save. The system's own answer to SIGHUP would end it with nothing saved. A second one
/// gets the system's own answer, so that a quit that hangs can still be ended without SIGKILL.
namespace engine::QuitSignals {

void Catch();
/// Whether one of them has come since `Catch`.
bool IsAsked();
/// Becomes readable once one has come, for a thread that waits on other things too. -1 before `Catch`.
int News();
/// Keeps them from the calling thread, or lets them reach it again, for a thread that is about to wait where their
/// handler may never get to run on it.
void KeepFromThisThread(bool isKept);

}  // namespace engine::QuitSignals
