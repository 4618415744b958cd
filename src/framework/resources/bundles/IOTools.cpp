#include "framework/resources/bundles/IOTools.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "engine/resources/Resources.h"
#include "framework/resources/bundles/IOAndroidLoader.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const std::string PackageFolder = "ResEx/";

bool IsFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

/// Logs when there is no such folder.
std::vector<fs::path> EntriesOf(const std::string& dir) {
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator entry(dir, error), end; entry != end; entry.increment(error)) entries.push_back(*entry);
    if (error) Log::Error("Error, dir不存在：{}", dir);
    return entries;
}

bool IsWithin(const fs::path& inner, const fs::path& outer) {
    std::error_code error;
    const fs::path way = fs::relative(inner, outer, error);
    return !way.empty() && *way.begin() != "..";
}

void Report(const std::error_code& error, const fs::path& path) {
    if (error) Log::Error("{}: {}", path.string(), error.message());
}

}  // namespace

void IOTools::Init() {
    packageResBasePath = Resources::Folder() + "/" + PackageFolder;
    packageResBaseWWWPath = "file:///" + packageResBasePath;
    if (Preferences::Folder().empty()) return;

    updateResBasePath = Preferences::Folder() + "/Config/res/";
    std::error_code error;
    fs::create_directories(updateResBasePath, error);
    Report(error, updateResBasePath);
}

bool IOTools::IsSafeName(const std::string& name) {
    const fs::path path = name;
    const bool isSafe = path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
    if (!isSafe) Log::Error("refused a name that leads out of its folder: {}", name);
    return isSafe;
}

bool IOTools::IsResInUpdateDir(const std::string& name) { return CanUpdate(name) && IsFile(getUpdateResPath(name)); }

IOTools::Bytes IOTools::GetResFileData(const std::string& name, bool fromPackage) {
    if (name.empty()) Log::Error("GetResFileData name is null!");
    if (IsResInUpdateDir(name)) return ReadFile(getUpdateResPath(name));
    return fromPackage ? GetPackageFileData(name) : std::nullopt;
}

IOTools::Bytes IOTools::GetPackageFileData(const std::string& name) {
    return IsSafeName(name) ? IOAndroidLoader::Instance().GetBytes(PackageFolder + name) : std::nullopt;
}

std::optional<std::string> IOTools::GetResFileString(const std::string& name, bool fromPackage) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    auto text = GetResFileData(name, fromPackage);
    if (text && text->starts_with(byteOrderMark)) text->erase(0, byteOrderMark.size());
    return text;
}

void IOTools::writeFileToUpdateDir(const std::string& name, std::string_view data) {
    if (!data.empty()) writeStringToUpdateDir(name, data);
}

void IOTools::writeStringToUpdateDir(const std::string& name, std::string_view str) {
    if (!CanUpdate(name) || !WriteFile(getUpdateResPath(name), str))
        Log::Error("cannot write the update file {}", name);
}

void IOTools::DeleteFileFromUpdateDir(const std::string& name) {
    std::error_code error;
    if (IsResInUpdateDir(name)) fs::remove(getUpdateResPath(name), error);
    Report(error, name);
}

void IOTools::DeleteAllFiles(const std::string& dir, bool recursive) {
    for (const fs::path& entry : EntriesOf(dir)) {
        std::error_code error;
        if (recursive || IsFile(entry)) fs::remove_all(entry, error);
        Report(error, entry);
    }
}

bool IOTools::ExistSameNameFile(const std::string& dir, const std::string& fileName) {
    return std::ranges::any_of(EntriesOf(dir),
                               [&](const fs::path& entry) { return entry.filename() == fileName && IsFile(entry); });
}

void IOTools::MoveFiles(const std::string& originDic, const std::string& desDic, bool clearDesDicFirst) {
    const auto entries = EntriesOf(originDic);
    std::error_code error;
    if (!fs::is_directory(originDic, error) || fs::equivalent(originDic, desDic, error)) return;
    // Clearing a folder that holds the origin would delete the very files that are to be copied.
    if (clearDesDicFirst && !IsWithin(originDic, desDic)) DeleteAllFiles(desDic, true);

    for (const fs::path& entry : entries) {
        if (!IsFile(entry)) continue;
        fs::copy_file(entry, desDic / entry.filename(), fs::copy_options::overwrite_existing, error);
        Report(error, entry);
    }
}
