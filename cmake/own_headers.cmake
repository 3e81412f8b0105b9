# veltrace_own_headers(target folder [HEADERS header...]): the target's
# include path gets only its own folder's headers (as "folder/header.h",
# through a link under the build tree), never the whole source root. A
# library reaches another layer's headers only by linking that layer, so an
# include that points the wrong way, up or sideways, fails to build.
#
# That alone holds only for headers that one of the library's own sources
# compiles: a header included only from higher layers is compiled with their
# include path, where a wrong-way include resolves. So each header of a
# library (HEADERS, or by default every .h of the folder) is also compiled
# alone, in a source of its own, against nothing but the library's usage
# requirements (target <target>_header_check, part of the default build).
# Executables have no usage requirements to check against and are skipped.
function(veltrace_own_headers target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" HEADERS)
  set(root ${CMAKE_BINARY_DIR}/own_headers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})

  get_target_property(type ${target} TYPE)
  if(type MATCHES "_LIBRARY$")
    veltrace_header_check(${target} ${folder} "${folder}/" ${arg_HEADERS})
  endif()
endfunction()

# veltrace_header_check(target folder prefix [header...]): compiles each
# header (by default every .h of the folder) alone, included as
# "<prefix>header.h", against only the target's usage requirements.
function(veltrace_header_check target folder prefix)
  set(headers ${ARGN})
  if(NOT headers)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder}
         ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  endif()
  set(sources "")
  foreach(header IN LISTS headers)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_header_check/${header}.cpp)
    # Written only when its text changes, so a reconfigure rebuilds nothing.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${prefix}${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(${target}_header_check OBJECT ${sources})
  target_link_libraries(${target}_header_check PRIVATE ${target})
endfunction()
