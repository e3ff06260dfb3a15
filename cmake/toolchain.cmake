# Compiler settings, the Debian libraries, and the precompiled headers.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

# Rewards and seeded chance rely on exact float arithmetic, hence no fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -Wno-deprecated-declarations -Wno-unused-parameter -Wno-missing-field-initializers -ffp-contract=off
                    -ferror-limit=8 "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)
include_directories(src)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SYSTEM REQUIRED sdl2 SDL2_image SDL2_ttf sqlite3 libcurl libcrypto fmt libgif)
pkg_check_modules(TESTING REQUIRED gtest_main gmock cpp-httplib)
include_directories(SYSTEM ${SYSTEM_INCLUDE_DIRS})
link_libraries(${SYSTEM_LIBRARIES} Threads::Threads)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE cmake/precompiled.h)
add_library(precompiled_test OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled_test PRIVATE cmake/precompiled.h <gtest/gtest.h> <gmock/gmock.h>)
