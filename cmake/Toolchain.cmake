set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(KESTO_OPTIMIZE "-O2" CACHE STRING "Optimisation and debug-information flags")
set(KESTO_SANITIZE "" CACHE STRING "Sanitizers, as for -fsanitize=")

# Fused multiply-adds would make the physics and the player features differ between processors.
add_compile_options(${KESTO_OPTIMIZE} -ffp-contract=off)
# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 misreads std::string and std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(KESTO_SANITIZE)
  add_compile_options(-fsanitize=${KESTO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KESTO_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let checkouts share one cache; the sloppiness lets it hold precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Without page-aligned segments, mold 1.10 now and then begins RELRO in an unmapped page: such a program
  # cannot be loaded.
  add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()
