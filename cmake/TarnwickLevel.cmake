# tarnwick_add_level(<Name> <N> TEMPLATE classbased|timeline)
# The level in the current folder as the content module "Tarnwick - NN.pak" (target
# level-<name>) and its thumbnail N. A class-based level's code is also a static library,
# tarnwick-<name>, so its tests can build the level in their own process and look inside it.
#
# tarnwick_add_level_tests(<Name> TEMPLATE classbased|timeline)
# One test executable <name>_<stem> per <stem>_test.cpp in the current folder. The level and
# random tests of a class-based level link its library; every other test plays the published
# module through the host. Random input also runs under the sanitizers.
include_guard(GLOBAL)

function(_tarnwick_level_template name template)
  if(NOT template MATCHES "^(classbased|timeline)$")
    message(FATAL_ERROR "${name}: TEMPLATE must be classbased or timeline, not '${template}'")
  endif()
endfunction()

function(tarnwick_add_level name number)
  cmake_parse_arguments(L "" "TEMPLATE" "" ${ARGN})
  _tarnwick_level_template(${name} "${L_TEMPLATE}")
  if(NOT number MATCHES "^[0-9]+$")
    message(FATAL_ERROR "tarnwick_add_level: '${number}' is not a level number")
  endif()
  string(TOLOWER "${name}" lower)
  math(EXPR n "${number}")
  if(n LESS 10)
    set(nn "0${n}")
  else()
    set(nn "${n}")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(L_TEMPLATE STREQUAL "classbased")
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/module.cpp)
    add_library(tarnwick-${lower} STATIC ${sources})
    set_target_properties(tarnwick-${lower} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_include_directories(tarnwick-${lower} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(tarnwick-${lower} PUBLIC tarnwick-classbased tarnwick-artkit)
    tarnwick_add_module(level-${lower} NAME "Tarnwick - ${nn}" SOURCES module.cpp
                        LIBS tarnwick-${lower} tarnwick-classbased tarnwick-artkit)
  else()
    tarnwick_add_module(level-${lower} NAME "Tarnwick - ${nn}" SOURCES ${sources}
                        LIBS tarnwick-timeline tarnwick-artkit)
  endif()
  tarnwick_level_thumbnail(level-${lower} ${n})
endfunction()

function(tarnwick_add_level_tests name)
  cmake_parse_arguments(L "" "TEMPLATE" "" ${ARGN})
  _tarnwick_level_template(${name} "${L_TEMPLATE}")
  string(TOLOWER "${name}" lower)
  file(GLOB tests RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(file ${tests})
    string(REGEX REPLACE "_test\\.cpp$" "" stem "${file}")
    set(t ${lower}_${stem})
    set(labels)
    if(stem STREQUAL "random")
      set(labels LABELS sanitize)
    endif()
    if(L_TEMPLATE STREQUAL "classbased" AND stem MATCHES "^(level|random)$")
      tarnwick_add_test(${t} SOURCES ${file} LIBS tarnwick-${lower} ${labels})
    else()
      tarnwick_add_test(${t} SOURCES ${file} ${labels})
      add_dependencies(${t} level-${lower} docMain docMain-data)
    endif()
    # The shared players and fixtures, and the level's answers to hold its clues against.
    target_include_directories(${t} PRIVATE ${PROJECT_SOURCE_DIR}/tests/levels/support
                                            ${PROJECT_SOURCE_DIR}/levels/${name})
    if(L_TEMPLATE STREQUAL "timeline")
      # The template's wheel faces and control places, to read codes as the wheels show them.
      target_link_libraries(${t} PRIVATE tarnwick-timeline)
    endif()
  endforeach()
endfunction()
