#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Picture.h"

namespace engine::ui {

/// Shows the picture or frame animation that code names, as large as fits and in its own proportions.
class Loader : public Picture {
public:
    static constexpr int Endless = 0;

    /// Makes the loaders of every package. The game may put in a class of its own.
    static Loader& (*maker)();

    const std::string& Url() const { return url; }
    /// An item's URL, from `Packages::ItemUrl`. An empty or unknown one shows nothing; a frame animation loops.
    void SetUrl(std::string_view newUrl);

    /// -1 when it shows no frame animation.
    int FrameCount() const { return frames.empty() ? -1 : static_cast<int>(frames.size()); }
    /// Plays the first `count` frames `loops` times, and stays on the last.
    void PlayFrames(int count, int loops, Action onEnd = {});
    void StopAtFrame(int frame);

private:
    void Describe(Fields& fields) override;
    void Advance(float seconds) override;
    void Draw(const Pen& pen) override;

    std::string url;
    std::vector<TexturePointer> frames;
    float framesPerSecond = 12;
    int playedFrames = 0;  ///< 0 while it stands still.
    int loopCount = Endless;
    float elapsed = 0;
    Action onPlayed;
};

}  // namespace engine::ui
