#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/PreferenceFile.h"

/// Integers and texts that outlive the run, in "preferences.json". Every change is handed to a writer of its own at
/// once and is on the disk moments later, or when `Flush` returns; no crash or failed write can cost the last one that
/// got there, and a failed one is tried again until it gets there. Until `Open` they live in memory only.
namespace engine::Preferences {

/// Takes the folder for this process, making it if need be, and loads what it holds. Throws a `std::runtime_error`
/// that says why when it cannot be used, a `FolderInUse` when another game has it.
void Open(const std::string& folder);
/// Lets go of the folder and forgets the values.
void Close();
/// Empty while none is open.
const std::string& Folder();

bool HasKey(std::string_view key);
/// Of either kind; null when absent. Valid until the next change.
const PreferenceFile::Value* Find(std::string_view key);
/// What the previous copy of the file held when the folder was opened, as far as it could be read: the values before
/// the last store. Empty without a folder.
const PreferenceFile::Values& Earlier();
/// A value of the other kind counts as absent.
int GetInt(std::string_view key, int defaultValue);
std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);

/// Waits until everything handed over is on the disk, and tries again what the writer failed to store. True when it is
/// all there. The program's end waits the same way.
bool Flush();

// Every change is a handover to the writer, and handovers are counted from 1 for as long as a folder is open. A store
// of newer values counts for the older ones that it replaced. Without a folder these are 0, and there is no waiting.

/// The newest handover.
std::uint64_t HandedOver();
/// The newest handover that is on the disk.
std::uint64_t Stored();
/// Returns once handover `store`, or a newer one, is on the disk, or once the writer has nothing left to try. True
/// when it is on the disk. Unlike `Flush`, it tries nothing again.
bool WaitFor(std::uint64_t store);
/// How many times the writer began to fail: each run of failed writes counts once, and ends with one that got through.
int FailureRuns();
/// Tells the log of the newest store on the disk, as "Store N is on the disk", when it has not yet. `Flush` does too,
/// so that the program's end says it. From the main thread.
void ReportStores();

}  // namespace engine::Preferences
