#include "framework/resources/bundles/IOAndroidLoader.h"

#include "engine/core/Log.h"
#include "engine/device/Activity.h"

std::optional<std::string> IOAndroidLoader::GetBytes(const std::string& path) {
    auto bytes = engine::Activity::ReadPackageFile(path);
    if (!bytes) engine::Log::Error("android Load package file error:{}", path);
    return bytes;
}
