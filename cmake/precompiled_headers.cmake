# The standard headers that every layer includes, and GoogleTest's for the test programs, are
# parsed once into a precompiled header that the targets of the build share: in the sanitizer
# build, parsing them afresh in each unit was about half of its time. A shared header is made by
# a target of its own, which builds nothing else, so that no target waits on another's build to
# use it. A header that does not fit a unit's flags fails that unit (-Winvalid-pch is an error),
# so it is never skipped unnoticed.
#
# Only a build that does not optimise uses them: GCC 12 loses the mark of a system header on what
# it reads from a precompiled one, and then reports its known false -Warray-bounds from inside
# std::string wherever a string is copied in optimised code.

# <iostream> is left out: every unit that includes it gets a static initialiser.
set(QUARN_PRECOMPILED_STANDARD_HEADERS
  <algorithm> <array> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <set> <sstream> <string> <vector>)

# Makes the shared headers and gives every target of the build the one that fits it.
function(quarn_precompile_headers)
  set(unit ${CMAKE_BINARY_DIR}/precompiled_headers.cpp)
  file(CONFIGURE OUTPUT ${unit} CONTENT "// The unit that makes a precompiled header.\n")
  add_library(quarn_standard_headers OBJECT ${unit})
  target_precompile_headers(quarn_standard_headers PRIVATE ${QUARN_PRECOMPILED_STANDARD_HEADERS})
  add_library(quarn_test_headers OBJECT ${unit})
  target_link_libraries(quarn_test_headers PRIVATE GTest::gtest)
  target_precompile_headers(quarn_test_headers PRIVATE ${QUARN_PRECOMPILED_STANDARD_HEADERS}
    <gtest/gtest.h>)
  quarn_use_precompiled_headers(${CMAKE_SOURCE_DIR})
endfunction()

# The flags that put macros on `target`'s command line, its own and those of every library it
# compiles against, as a sorted list in `out`. SDL's pkg-config flags define _XOPEN_SOURCE and
# others, which change what the standard headers declare: a target can share a header only with
# a maker whose list is the same.
function(quarn_macro_flags target out)
  get_target_property(flags ${target} COMPILE_OPTIONS)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen)
  while(pending)
    list(POP_FRONT pending library)
    if(library MATCHES "^\\$<LINK_ONLY:")
      continue()  # linked, not compiled against
    endif()
    if(library MATCHES "::" AND NOT TARGET ${library})
      message(FATAL_ERROR "${target} links ${library}, which is not visible here: make it global")
    endif()
    if(NOT TARGET "${library}" OR library IN_LIST seen)
      continue()  # a plain library name brings no compile flags
    endif()
    list(APPEND seen ${library})
    get_target_property(options ${library} INTERFACE_COMPILE_OPTIONS)
    get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    list(APPEND flags ${options})
    list(APPEND pending ${links})
    list(FILTER pending EXCLUDE REGEX "-NOTFOUND$")
  endwhile()
  list(FILTER flags INCLUDE REGEX "^(-D|-U|-pthread)")
  list(REMOVE_DUPLICATES flags)
  list(SORT flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

# Gives every library and program under `directory` its precompiled header: the test programs
# (those linking GoogleTest) one with GoogleTest's header in it, and a target whose macros differ
# from the shared header's maker's one of its own.
function(quarn_use_precompiled_headers directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    set(headers ${QUARN_PRECOMPILED_STANDARD_HEADERS})
    set(maker quarn_standard_headers)
    if("GTest::gtest" IN_LIST libraries)
      list(APPEND headers <gtest/gtest.h>)
      set(maker quarn_test_headers)
    endif()
    quarn_macro_flags(${target} flags)
    quarn_macro_flags(${maker} shared)
    if(flags STREQUAL shared)
      target_precompile_headers(${target} REUSE_FROM ${maker})
    else()
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
  endforeach()
  get_property(folders DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(folder ${folders})
    quarn_use_precompiled_headers(${folder})
  endforeach()
endfunction()
