# The libraries that the game stands on, as one target. tools/packages.sh installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 freetype2 openal alsa sqlite3 nettle libcurl imgui stb)

add_library(dependencies INTERFACE)
target_link_libraries(dependencies INTERFACE PkgConfig::system box2d::box2d fmt::fmt Threads::Threads)
