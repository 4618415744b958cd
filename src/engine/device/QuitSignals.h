#pragma once

/// SIGINT, SIGTERM and SIGHUP (the terminal that started the game was closed) end the game as a close of its window
/// does: with the quit and its save. The system's own answer to SIGHUP would end it with nothing saved.
namespace engine::QuitSignals {

void Catch();
/// Whether one of them has come since `Catch`.
bool IsAsked();

}  // namespace engine::QuitSignals
