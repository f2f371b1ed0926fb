# Every third-party library the tree uses, found once. Installed with the package config so that
# consumers see the same imported targets.
include(CMakeFindDependencyMacro)
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# tessel_pkg(VAR modules...) gives PkgConfig::VAR and remembers the module names for .pc files.
macro(tessel_pkg var)
  if(NOT TARGET PkgConfig::${var})
    pkg_check_modules(${var} REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  endif()
  set(${var}_PC_MODULES "${ARGN}")
endmacro()

tessel_pkg(TESSEL_ICU icu-uc icu-i18n)
tessel_pkg(TESSEL_SIMDJSON simdjson)
tessel_pkg(TESSEL_RAPIDJSON RapidJSON)
tessel_pkg(TESSEL_URIPARSER liburiparser)
tessel_pkg(TESSEL_CURL libcurl)
tessel_pkg(TESSEL_SQLITE sqlite3)
tessel_pkg(TESSEL_FREETYPE freetype2)
tessel_pkg(TESSEL_HARFBUZZ harfbuzz)
tessel_pkg(TESSEL_CAIRO cairo)
tessel_pkg(TESSEL_JPEG libjpeg)
tessel_pkg(TESSEL_WEBP libwebp)
tessel_pkg(TESSEL_GMP gmpxx gmp)
tessel_pkg(TESSEL_SECRET libsecret-1)
