/*
 * Ties component names to the packages that hold them, as compile-time constants.
 * `UIManager::CreateUIPage` takes such a pair and loads the package on demand, so callers need not
 * load it first. `All` mixes windows with item templates, and `IsItemTemplate` tells the two apart
 * for code that walks it.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

struct PackageComNamePair {
    // A view that owns no text, so it has to point at something lasting, such as the literals
    // below.
    std::string_view package;
    std::string_view comName;
};

/// The package and component of each window and item template. A window, its class and its component share one name.
namespace WinResConfig {

inline constexpr PackageComNamePair MainWindow{"Main", "MainWindow"};
inline constexpr PackageComNamePair SkinWindow{"Skin", "SkinWindow"};
inline constexpr PackageComNamePair FruitWindow{"Fruit", "FruitWindow"};
// An entry without a window class also belongs in `ItemTemplates`; otherwise `IsItemTemplate`
// answers false for it.
inline constexpr PackageComNamePair GoldItem{"Main", "GoldItem"};
inline constexpr PackageComNamePair GreenCoinItem{"Main", "GreenCoinItem"};
inline constexpr PackageComNamePair OverWindow{"Main", "OverWindow"};
inline constexpr PackageComNamePair GameEndWindow{"Battle", "GameEndWindow"};
inline constexpr PackageComNamePair WeaponUnlockWindow{"Battle", "WeaponUnlockWindow"};
inline constexpr PackageComNamePair SplashWindow{"Splash", "SplashWindow"};
inline constexpr PackageComNamePair SelectModeWindow{"Base", "SelectModeWindow"};
inline constexpr PackageComNamePair SettingWindow{"Setting", "SettingWindow"};
inline constexpr PackageComNamePair SlotWindow{"Slot", "SlotWindow"};
inline constexpr PackageComNamePair CommonWindow{"Base", "CommonWindow"};

/// The entries that are no windows, and so have no class.
inline constexpr std::array ItemTemplates{GoldItem, GreenCoinItem};

// Compares the component name alone: "GoldItem" gives true and "MainWindow" false, though both are
// in "Main".
constexpr bool IsItemTemplate(std::string_view comName) {
    return std::ranges::find(ItemTemplates, comName, &PackageComNamePair::comName) != ItemTemplates.end();
}

// Kept by hand: a new constant is not in the list until it is added here.
inline constexpr std::array All{MainWindow,    SkinWindow,    FruitWindow,        GoldItem,     GreenCoinItem,
                                OverWindow,    GameEndWindow, WeaponUnlockWindow, SplashWindow, SelectModeWindow,
                                SettingWindow, SlotWindow,    CommonWindow};

}  // namespace WinResConfig
