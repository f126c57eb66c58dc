# korvalin_add_optics_window(NAME
#   SOURCES files...        in optics/: the window, its help section, its tool-bar picture
#   PHYSICS files...        in physics/: its model and the curves of its plot
#   TESTS files...          in tests/optics/: the window's tests
#   PHYSICS_TESTS files...  in tests/physics/: its model's and curves' tests)
#
# Adds one optics window: its sources go into the optics and physics libraries, its tests into the
# optics and physics test programs, which take them from the global properties
# KORVALIN_WINDOW_TESTS and KORVALIN_WINDOW_PHYSICS_TESTS (the test programs are made later and
# link the libraries, so no source is compiled twice). KORVALIN_OPTICS_WINDOWS lists the names.
function(korvalin_add_optics_window name)
  cmake_parse_arguments(PARSE_ARGV 1 window "" "" "SOURCES;PHYSICS;TESTS;PHYSICS_TESTS")
  if(window_UNPARSED_ARGUMENTS OR NOT window_SOURCES)
    message(FATAL_ERROR "korvalin_add_optics_window(${name}): SOURCES needed; not understood: ${window_UNPARSED_ARGUMENTS}")
  endif()
  list(TRANSFORM window_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/optics/)
  target_sources(korvalin_optics PRIVATE ${window_SOURCES})
  if(window_PHYSICS)
    list(TRANSFORM window_PHYSICS PREPEND ${PROJECT_SOURCE_DIR}/physics/)
    target_sources(korvalin_physics PRIVATE ${window_PHYSICS})
  endif()
  list(TRANSFORM window_TESTS PREPEND ${PROJECT_SOURCE_DIR}/tests/optics/)
  list(TRANSFORM window_PHYSICS_TESTS PREPEND ${PROJECT_SOURCE_DIR}/tests/physics/)
  set_property(GLOBAL APPEND PROPERTY KORVALIN_WINDOW_TESTS ${window_TESTS})
  set_property(GLOBAL APPEND PROPERTY KORVALIN_WINDOW_PHYSICS_TESTS ${window_PHYSICS_TESTS})
  set_property(GLOBAL APPEND PROPERTY KORVALIN_OPTICS_WINDOWS ${name})
endfunction()
