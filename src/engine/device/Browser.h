#pragma once

#include <string>

#include "engine/core/Delegate.h"

/// The system's web browser.
namespace engine::Browser {

/// Opens an http or https address. Anything else is logged, opens nothing and answers false.
bool Open(const std::string& address);

/// Sends addresses to `opener` in place of the system, for runs without a person.
void Redirect(Delegate<void(const std::string&)> opener);

}  // namespace engine::Browser
