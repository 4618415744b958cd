#pragma once

#include "engine/core/Json.h"

namespace engine {

/// Writes out the "include", "with" and "params" of a template's object and of all its children.
///
/// An object that includes another template starts as that template's root, with its parameters ("$name") taken from
/// "with", else from the included file's "params". Its own keys then win: records merge key by key, null removes a key,
/// and a child merges into the included child of the same name or else is added.
Json ResolveIncludes(const Json& object);

}  // namespace engine
