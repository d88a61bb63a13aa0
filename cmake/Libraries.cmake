find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(library bullet cpp-httplib egl fmt freetype2 glesv2 libcurl libsodium openal openssl sdl2 spdlog
                sqlite3 stb thrift zlib)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
