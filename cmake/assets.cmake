# The programs look for "assets" and "generated" beside themselves. The first is a link to the source folder, so an
# edited picture or template needs no build. The second is written by scripts/assets/make_*.py.

file(RELATIVE_PATH assets_link ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets_link} ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)

find_program(PYTHON python3 REQUIRED)
file(GLOB makers CONFIGURE_DEPENDS scripts/assets/make_*.py)
file(GLOB_RECURSE modules CONFIGURE_DEPENDS scripts/assets/*.py)
list(FILTER modules EXCLUDE REGEX "/make_[^/]*$")
file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS assets/audio/*)
file(GLOB_RECURSE sheet_sources CONFIGURE_DEPENDS assets/sheets/*)

foreach(maker IN LISTS makers)
    cmake_path(GET maker STEM name)
    if(name STREQUAL "make_audio")
        set(sources ${audio_sources})
    else()
        set(sources ${sheet_sources} ${modules})
    endif()
    add_custom_command(
        OUTPUT ${name}.stamp
        COMMAND ${PYTHON} -B ${maker} ${CMAKE_BINARY_DIR}/generated
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
        DEPENDS ${maker} ${sources}
        COMMENT "Running ${name}")
    list(APPEND stamps ${name}.stamp)
endforeach()
add_custom_target(assets ALL DEPENDS ${stamps})
