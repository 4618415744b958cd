#pragma once

/// Follows the preference writer from the main thread, once a frame: it has the log tell each store that reaches the
/// disk, and tells the player in the window when saving begins to fail, since the terminal that says so is not seen
/// from a desktop entry and the log may sit on the very disk that fails.
class SaveWatch {
public:
    static constexpr const char* FailureTip = "Your progress can't be saved right now";

    void Update();

private:
    int failureRuns = 0;
};
