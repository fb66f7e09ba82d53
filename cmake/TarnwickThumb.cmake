# tarnwick_level_thumbnail(<module target> <N>)
# Renders Publish/Thumb/<N>.png from the level module's title screen with tools/thumbs.
# Safe to call from any level's CMakeLists, before or after tools/ is configured.
include_guard(GLOBAL)

function(tarnwick_level_thumbnail module_target number)
  if(NOT TARGET ${module_target})
    message(WARNING "tarnwick_level_thumbnail: no target ${module_target}; no thumbnail ${number}")
    return()
  endif()
  if(NOT number MATCHES "^[0-9]+$")
    message(FATAL_ERROR "tarnwick_level_thumbnail: '${number}' is not a level number")
  endif()
  math(EXPR n "${number}")  # "01" is thumbnail 1
  set(out ${TARNWICK_PUBLISH_DIR}/Thumb/${n}.png)
  add_custom_command(
    OUTPUT ${out}
    # A sanitizer build must not fail on the font libraries' process-long caches.
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:tarnwick-thumbs> --publish $<TARGET_FILE_DIR:${module_target}>
            --module $<TARGET_FILE_NAME:${module_target}> --out ${out}
    DEPENDS ${module_target} tarnwick-thumbs
    COMMENT "Thumbnail ${n} from ${module_target}"
    VERBATIM)
  add_custom_target(${module_target}-thumbnail ALL DEPENDS ${out})
endfunction()
