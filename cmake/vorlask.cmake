# vorlask_program(<target> <file name> SOURCES ... LIBS ...)
# A program of the game: its executable lands in the game folder under the
# file name the launcher starts it by (e.g. title.ovp).
function(vorlask_program target filename)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS} pc_boot pc)
  target_link_options(${target} PRIVATE ${VORLASK_PROGRAM_LINK_OPTIONS})
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME ${filename}
    SUFFIX ""
    RUNTIME_OUTPUT_DIRECTORY ${VORLASK_GAME_DIR})
  # A program is only runnable beside its data.
  add_dependencies(${target} game_data)
endfunction()

# vorlask_test_program(<name> SOURCES ...): a small program of the tests, run through pcrun.
function(vorlask_test_program target)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${P_SOURCES})
  target_link_libraries(${target} PRIVATE ${P_LIBS} pc_boot pc)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/programs)
endfunction()
