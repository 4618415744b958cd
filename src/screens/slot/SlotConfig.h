#pragma once

#include <string>

enum class SlotType { line = 1, eliminate = 2 };

/// The settings that the reels of one machine share.
struct SlotConfig {
    std::string package = "Slot";
    SlotType type{};
    int showIndex = 0;
    int speedUpType = 0;
    float animTime = 3.5f;
    float startBack = 0.8f;  ///< How far a reel winds up, in rows.
    float endBack = 0.8f;    ///< Read by nothing: how far a reel overshoots its stop is its back ease's own.
    int moveDir = -1;        ///< The sign of the change of the scroll position while a reel rolls.

    bool IsMoveToDown() const { return moveDir < 0; }
    void SetIsMoveToDown(bool isDown) { moveDir = isDown ? -1 : 1; }

    void SetConfig(std::string newPackage, float newAnimTime, SlotType newType, int newSpeedUpType) {
        package = std::move(newPackage);
        animTime = newAnimTime;
        type = newType;
        speedUpType = newSpeedUpType;
    }
};
