# The fuzz targets of tests/fuzz/, one program each, with clang's libFuzzer. Built only by the fuzz preset, whose
# flags put the coverage counters and the sanitizers into the whole game; the fuzzer's own main comes in at the link.

file(GLOB fuzz_targets CONFIGURE_DEPENDS tests/fuzz/*_fuzz.cpp)
tidewater_library(fuzz_support tests/fuzz/support)
foreach(source IN LISTS fuzz_targets)
    cmake_path(GET source STEM name)
    add_executable(${name} ${source})
    target_include_directories(${name} PRIVATE tests)
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${GAME} fuzz_support)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(${name} assets)
    list(APPEND fuzz_programs ${name})
endforeach()
add_custom_target(fuzz DEPENDS ${fuzz_programs})
