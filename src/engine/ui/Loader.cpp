#include "engine/ui/Loader.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/ui/Packages.h"

namespace engine::ui {

Loader& (*Loader::maker)() = &Make<Loader>;

void Loader::SetUrl(std::string_view newUrl) {
    url = newUrl;
    frames.clear();
    SetTexture(Packages::FindPicture(url));
    if (!GetTexture())
        while (auto frame = Packages::FindPicture(url + '/' + std::to_string(frames.size()))) frames.push_back(frame);
    PlayFrames(FrameCount(), Endless);
}

void Loader::PlayFrames(int count, int loops, Action onEnd) {
    StopAtFrame(0);
    playedFrames = Clamp(count, 0, static_cast<int>(frames.size()));
    loopCount = loops;
    elapsed = 0;
    onPlayed = std::move(onEnd);
}

void Loader::StopAtFrame(int frame) {
    playedFrames = 0;
    if (!frames.empty()) SetTexture(frames[Clamp(frame, 0, FrameCount() - 1)]);
}

void Loader::Describe(Fields& fields) {
    Picture::Describe(fields);
    fields("framesPerSecond", framesPerSecond).Check(framesPerSecond > 0, "framesPerSecond must be above 0");
}

void Loader::Advance(float seconds) {
    Picture::Advance(seconds);
    if (playedFrames == 0) return;
    elapsed += seconds;
    const int frame = static_cast<int>(elapsed * framesPerSecond);
    if (loopCount == Endless || frame / playedFrames < loopCount) return SetTexture(frames[frame % playedFrames]);
    StopAtFrame(playedFrames - 1);
    std::exchange(onPlayed, {})();
}

void Loader::Draw(const Pen& pen) {
    if (!GetTexture()) return;
    const Vec2 fit = Size() / GetTexture()->Size();
    const Vec2 extent = GetTexture()->Size() * std::min(fit.x, fit.y);
    DrawIn(pen, (Size() - extent) / 2.0f, extent);
}

}  // namespace engine::ui
