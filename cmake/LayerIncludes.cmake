# Each layer's sources see only the folders of the layers it links. A layer's headers are
# included by their path from the project's root ("model/level_set.h"); instead of the root
# itself, each library puts on the include path a folder of its own that holds a link to its
# folder alone, so an include of a layer it does not link is not found.
function(quilvo_layer_includes target folder)
  set(root ${CMAKE_BINARY_DIR}/layer-includes/${target})
  # A link that an earlier layout left where a folder now goes is taken away (the link alone,
  # never what it leads to), so that nothing is made inside the sources through it.
  string(REPLACE "/" ";" parts ${folder})
  set(path ${root})
  foreach(part IN LISTS parts)
    set(path ${path}/${part})
    if(IS_SYMLINK ${path} AND NOT path STREQUAL "${root}/${folder}")
      file(REMOVE ${path})
    endif()
  endforeach()
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
