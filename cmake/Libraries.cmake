find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost CONFIG REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(simdjson CONFIG REQUIRED)
find_package(spdlog CONFIG REQUIRED)
find_package(TBB CONFIG REQUIRED)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer epoxy vorbisfile)
pkg_check_modules(Type REQUIRED IMPORTED_TARGET pangocairo pangoft2 librsvg-2.0 icu-i18n)
# libzip's own CMake config is broken on Debian.
pkg_check_modules(Online REQUIRED IMPORTED_TARGET libcurl libsecret-1 libzip)

if(AIRLINE_TESTS)
  find_package(GTest CONFIG REQUIRED)
  find_package(benchmark CONFIG REQUIRED)
  pkg_check_modules(Peer REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

# SDL2_mixer passes on a feature macro of a terminal library, which clashes with the C library's own.
get_target_property(media_options PkgConfig::Media INTERFACE_COMPILE_OPTIONS)
list(FILTER media_options EXCLUDE REGEX "_SOURCE")
set_target_properties(PkgConfig::Media PROPERTIES INTERFACE_COMPILE_OPTIONS "${media_options}")
