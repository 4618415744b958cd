find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf x11 glesv2 openal bullet libzip)

# Recast and Detour come without a package description.
add_library(Navigation INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(Navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Navigation INTERFACE DetourCrowd Detour Recast)
