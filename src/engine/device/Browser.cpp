/*
 * Hands web addresses to the system's browser, or to a redirected opener when one is set. The
 * check in `Open` comes before both routes, so neither gets anything that is not http or https.
 * The opener is one shared object, and a later `Redirect` replaces it.
 */
#include "engine/device/Browser.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine::Browser {
namespace {

struct Redirection {
    Delegate<void(const std::string&)> opener;
};

bool IsWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char letter) { return letter <= ' '; })) return false;
    const std::string lower = LowerCase(address);
    for (const std::string_view scheme : {"http://", "https://"})
        if (lower.starts_with(scheme)) return lower.find_first_not_of("/?#", scheme.size()) == scheme.size();
    return false;
}

}  // namespace

bool Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Error("not a web address: \"{}\"", address);
        return false;
    }
    if (const auto& opener = Immortal<Redirection>().opener) {
        opener(address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {  // The address is one argument of a program; no shell reads it.
        Log::Error("cannot open the browser: {}", SDL_GetError());
        return false;
    }
    return true;
}

void Redirect(Delegate<void(const std::string&)> opener) { Immortal<Redirection>().opener = std::move(opener); }

}  // namespace engine::Browser
