#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What is on the screen, as a player sees it.
namespace Screens {

enum Page { Home = 0, InPlay = 1 };

/// From the bottom up.
std::vector<std::string> ShownWindows();
/// Nothing covers the main screen: no other window, and no ad.
bool IsMainUncovered();
int MainPage();
bool IsTouchable();

/// The screen point at the centre of the UI object "WINDOW/child/child", where a list's rows go by their index
/// and "Ad" is the window of the ad stand-in.
/// Throws a `PlaytestError` that says why when a finger could not reach it.
engine::Vec2 Reach(const std::string& path);
std::optional<engine::Vec2> TryReach(const std::string& path);
/// The centres of all the buttons that a finger could reach, those of an ad included.
std::vector<engine::Vec2> ReachableButtons();

}  // namespace Screens
