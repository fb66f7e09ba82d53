# tarnwick_add_module(<target> NAME "<file name without .pak>" SOURCES ... [LIBS ...])
# A content module: a shared library loaded with dlopen and unloaded with dlclose.
# -fno-gnu-unique keeps inline statics from pinning the library open after dlclose.
function(tarnwick_add_module target)
  cmake_parse_arguments(M "" "NAME;DIR" "SOURCES;LIBS" ${ARGN})
  if(NOT M_DIR)
    set(M_DIR ${TARNWICK_PUBLISH_DIR})
  endif()
  add_library(${target} MODULE ${M_SOURCES})
  target_link_libraries(${target} PRIVATE tarnwick-runtime ${M_LIBS})
  target_compile_options(${target} PRIVATE -fno-gnu-unique -fvisibility=hidden
                                           -fvisibility-inlines-hidden)
  if(NOT TARNWICK_SANITIZE)
    target_link_options(${target} PRIVATE -Wl,--no-undefined)
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".pak" OUTPUT_NAME "${M_NAME}"
                                             LIBRARY_OUTPUT_DIRECTORY ${M_DIR})
endfunction()
