#pragma once

#include <string>
#include <string_view>

/// Integers and texts that outlive the run, in "preferences.json". Every change is handed to a writer of its own at
/// once and is on the disk moments later, or when `Flush` returns; no crash or failed write can cost the last one that
/// got there. Until `Open` they live in memory only.
namespace engine::Preferences {

/// Takes the folder for this process, making it if need be, and loads what it holds. Throws a `std::runtime_error`
/// that says why when it cannot be used, a `FolderInUse` when another game has it.
void Open(const std::string& folder);
/// Lets go of the folder and forgets the values.
void Close();
/// Empty while none is open.
const std::string& Folder();

bool HasKey(std::string_view key);
/// A value of the other kind counts as absent.
int GetInt(std::string_view key, int defaultValue);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);

/// Waits for the writer, and tries again what it failed to store. True when everything is on the disk. The program's
/// end waits the same way.
bool Flush();

}  // namespace engine::Preferences
