# Include roots: what a library's users may include is what its include root holds, nothing more.
#
# The engine's layers and the runner keep their public headers in a folder of their own
# (engine/core/include/Core/...). The module and the sample content keep each header beside its
# source, so their roots are made in the build tree: one link per header listed, under the folder
# it is included by ("book/BP_MasterBook.h"). A header not listed, or a folder of another library,
# is not there, so a file of book/ cannot include content/ or runner/ headers. A library's own
# sources see its private headers as well, through a second root.

# book_headers(TARGET FOLDER PUBLIC headers... [PRIVATE headers...]): the headers of FOLDER, listed
# relative to the current source folder, put in TARGET's public and private roots.
function(book_headers target folder)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  foreach(scope PUBLIC PRIVATE)
    if(scope STREQUAL "PUBLIC")
      set(root ${PROJECT_BINARY_DIR}/include/${target})
    else()
      set(root ${PROJECT_BINARY_DIR}/include/${target}.private)
    endif()
    # A header taken off the list leaves the root at the next configure.
    file(REMOVE_RECURSE ${root}/${folder})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${ARG_${scope}})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
    target_include_directories(${target} ${scope} ${root})
  endforeach()
endfunction()
