# Everything that the game loads lies under build/assets/: what the build makes, and a link to what is written by hand.

set(QUARVEL_ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${QUARVEL_ASSETS})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${QUARVEL_ASSETS}/authored SYMBOLIC)

# assets/<path>.svg becomes build/assets/<path>.png, at two pixels to a canvas unit.
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/assets/*.svg)
foreach(drawing ${drawings})
  string(REGEX REPLACE "svg$" "png" sprite ${QUARVEL_ASSETS}/${drawing})
  # A drawing may borrow shapes from those beside it.
  get_filename_component(folder ${CMAKE_SOURCE_DIR}/assets/${drawing} DIRECTORY)
  file(GLOB neighbours ${folder}/*.svg)
  add_custom_command(OUTPUT ${sprite} DEPENDS ${neighbours} COMMENT "Drawing ${drawing}"
                     COMMAND ${RSVG_CONVERT} --zoom 2 --output ${sprite} ${CMAKE_SOURCE_DIR}/assets/${drawing})
  list(APPEND sprites ${sprite})
endforeach()
add_custom_target(content-sprites DEPENDS ${sprites})

# Programs that run the game depend on this.
add_custom_target(content ALL)
add_dependencies(content content-sprites)

# quarvel_content(name program [DEPENDS files...])
# Runs `program --out build/assets` as part of the content, again whenever it or one of the files has changed.
function(quarvel_content name program)
  cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp} DEPENDS ${program} ${arg_DEPENDS} COMMENT "Making the ${name}"
                     COMMAND ${program} --out ${QUARVEL_ASSETS} COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
  add_custom_target(content-${name} DEPENDS ${stamp})
  add_dependencies(content content-${name})
endfunction()
