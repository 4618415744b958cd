#pragma once

#include "engine/ui/Panel.h"

namespace engine {

/// The full-screen card that the ad stand-in shows in place of a video or an interstitial.
class AdCard : public Tracked {
public:
    enum class Kind { Video, Interstitial };

    /// Shows it, above all of the game's UI.
    explicit AdCard(Kind kind);
    ~AdCard() override;

    void Advance(float seconds);

    /// A video that has run to its end.
    bool IsWatched() const;
    /// Watched, or closed by its button.
    bool IsOver() const { return IsWatched() || !panel; }

    const Kind kind;

private:
    Ref<ui::Panel> panel;
    float age = 0;
};

}  // namespace engine
