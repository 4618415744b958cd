#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where bundles lie: in the package, which came with the game, or in the update folder, which wins.
/// There is no update folder before `Init`.
class IOTools {
public:
    using Bytes = std::optional<std::string>;

    static inline const std::string PlatformFolderName = "android";
    static inline const std::string abSuffix = ".aab";
    static inline std::string packageResBasePath;

    /// The package is "ResEx" among the built-in resources; the update folder is "Config/res" beside the save.
    static void Init();

    /// False, with a log line, for a name that is absolute or climbs out of its folder.
    static bool IsSafeName(const std::string& name);

    static std::string GetPackageResPath(const std::string& resName) { return packageResBasePath + resName; }
    static std::string GetPackageResWWWPath(const std::string& resName) { return packageResBaseWWWPath + resName; }
    static const std::string& GetUpdateBasePath() { return updateResBasePath; }
    static std::string getUpdateResPath(const std::string& resName) { return updateResBasePath + resName; }
    static bool IsResInUpdateDir(const std::string& name);

    static Bytes GetResFileData(const std::string& name, bool fromPackage);
    static Bytes GetResFileDataFromUpdateDir(const std::string& name) { return GetResFileData(name, false); }
    static Bytes GetPackageFileData(const std::string& name);
    /// Without its byte-order mark.
    static std::optional<std::string> GetResFileString(const std::string& name, bool fromPackage);

    /// Empty data writes nothing.
    static void writeFileToUpdateDir(const std::string& name, std::string_view data);
    static void writeStringToUpdateDir(const std::string& name, std::string_view str);
    static void DeleteFileFromUpdateDir(const std::string& name);

    static void DeleteAllFiles(const std::string& dir, bool recursive);
    static bool ExistSameNameFile(const std::string& dir, const std::string& fileName);
    /// Copies: the files stay where they were, and replace those of the same name.
    static void MoveFiles(const std::string& originDic, const std::string& desDic, bool clearDesDicFirst);

private:
    /// Not before `Init`: with no base, the update path of a name is the bare name in the working folder, and a stray
    /// file there named after a UI package would make the window manager take that package from a bundle, and leave it
    /// unloaded when there is none.
    static bool CanUpdate(const std::string& name) { return !updateResBasePath.empty() && IsSafeName(name); }

    static inline std::string packageResBaseWWWPath;
    static inline std::string updateResBasePath;
};
