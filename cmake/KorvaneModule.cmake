# korvane_module(NAME [WHOLE] [SOURCES file.cpp...] DEPS ...): one static library per folder,
# holding every .cpp of that folder. Keeps each subsystem's CMakeLists down to its dependencies. A
# folder whose parts need different outside libraries (a window's, a GPU's) names each library's
# SOURCES, so what needs neither links neither. A WHOLE library is linked whole into every program
# that uses it, for sources that register themselves with a module below them and that nothing
# calls by name.
function(korvane_module name)
  cmake_parse_arguments(ARG "WHOLE" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  set(library ${name})
  if(ARG_WHOLE)
    set(library ${name}_archive)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endif()
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${library} PUBLIC ${ARG_DEPS})
endfunction()

# korvane_test(NAME DEPS ...): one GoogleTest program of every .cpp in the folder. Test names
# come from the tests themselves (a table's cases name themselves), without parameter dumps.
function(korvane_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 120)
endfunction()
