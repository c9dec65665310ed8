# Everything comes from the packages of packages.txt.

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED egl fontconfig freetype2 glesv2 libcurl libdeflate sdl2 SDL2_mixer sqlite3 stb)
# Without the packages' own macro definitions, which would rule out the shared precompiled header.
add_library(quarvel_platform INTERFACE)
target_include_directories(quarvel_platform SYSTEM INTERFACE ${Platform_INCLUDE_DIRS})
target_link_libraries(quarvel_platform INTERFACE ${Platform_LINK_LIBRARIES})

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
