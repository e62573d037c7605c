# SPDX-License-Identifier: MIT
# tessaline_expose_headers(TARGET HEADERS header...)
#
# Lets the target, and whatever links it, include the given headers, and only
# those, by their path from the top of the tree ("picker/controls.h"). Each
# header gets a one-line forwarding header in a folder of the target's own in
# the build tree, and that folder becomes the target's include directory. A
# layer therefore sees its own headers and those of the layers it links, never
# a layer above it: an include that points up does not compile.
function(tessaline_expose_headers target)
  cmake_parse_arguments(E "" "" "HEADERS" ${ARGN})
  set(dir ${PROJECT_BINARY_DIR}/include/${target})
  set(wanted "")
  foreach(header IN LISTS E_HEADERS)
    get_filename_component(header ${header} ABSOLUTE)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${header})
    list(APPEND wanted ${dir}/${path})
    # Written only when it changes, so reconfiguring rebuilds nothing.
    file(CONFIGURE OUTPUT ${dir}/${path} CONTENT "#include \"${header}\"\n")
  endforeach()
  # A header that was removed or moved leaves no forwarder behind.
  file(GLOB_RECURSE present ${dir}/*.h)
  foreach(forwarder IN LISTS present)
    if(NOT forwarder IN_LIST wanted)
      file(REMOVE ${forwarder})
    endif()
  endforeach()

  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
endfunction()
