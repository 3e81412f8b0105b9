# veltrace_own_headers(target folder): the target's include path gets only
# its own folder's headers (as "folder/header.h", through a link under the
# build tree), never the whole source root. A library reaches another
# layer's headers only by linking that layer, so an include that points the
# wrong way, up or sideways, fails to build.
function(veltrace_own_headers target folder)
  set(root ${CMAKE_BINARY_DIR}/own_headers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
