find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf glesv2 openal bullet libzip)

# The watch for a window destroyed from outside (engine/device/WindowLoss.cpp, WindowWatch.cpp) speaks to the X server
# itself, through Xlib on SDL's connection and XCB on one of its own. It is built where SDL has its X11 driver and the
# headers of both are there; elsewhere the game does without it.
option(BRAK_WINDOW_WATCH "Watch an X11 window for being destroyed from outside or losing its display" ON)
set(BRAK_HAS_WINDOW_WATCH OFF)
if(BRAK_WINDOW_WATCH)
    pkg_check_modules(X11 QUIET IMPORTED_TARGET x11 xcb)
    include(CheckSymbolExists)
    set(CMAKE_REQUIRED_INCLUDES ${Platform_INCLUDE_DIRS})
    check_symbol_exists(SDL_VIDEO_DRIVER_X11 SDL_config.h SDL_HAS_X11_DRIVER)
    unset(CMAKE_REQUIRED_INCLUDES)
    if(X11_FOUND AND SDL_HAS_X11_DRIVER)
        set(BRAK_HAS_WINDOW_WATCH ON)
    else()
        message(STATUS "No watch for a window destroyed from outside: it needs SDL's X11 driver and the Xlib and XCB headers")
    endif()
endif()

# Recast and Detour come without a package description.
add_library(Navigation INTERFACE)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(Navigation SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Navigation INTERFACE DetourCrowd Detour Recast)
