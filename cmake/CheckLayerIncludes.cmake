# Checks that every include of the project's sources points down the layers:
#
#   engine/core < engine/object < engine/world < engine/ui < the system (module/, book/,
#   debug_overlay/) < content/ < runner/
#
# A file may include its own layer and the layers below it: the engine nothing above it, the system
# nothing of content/ or runner/. An include is placed by the folder it names ("World/Actor.h",
# "book/BP_MasterBook.h") or, written relative to the including file ("../x.h"), by where it
# lands. tests/, bench/ and what else drives the layers from above are not checked.
#
# cmake -DSOURCE_DIR=<project root> -P CheckLayerIncludes.cmake; fails with one line per include
# that points up.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<project root> -P CheckLayerIncludes.cmake")
endif()

# Layers in order, bottom up, each with the source folders it holds and the include folders that
# name its headers.
set(layers core object world ui system content runner)
set(core_folders engine/core)
set(core_prefixes Core)
set(object_folders engine/object)
set(object_prefixes Object)
set(world_folders engine/world)
set(world_prefixes World)
set(ui_folders engine/ui)
set(ui_prefixes UI)
set(system_folders module book debug_overlay)
set(system_prefixes module book debug_overlay)
set(content_folders content)
set(content_prefixes content)
set(runner_folders runner)
set(runner_prefixes Runner)

# The layer of a project path (relative to SOURCE_DIR), or "" outside every layer.
function(layer_of_path path out)
  set(found "")
  foreach(layer ${layers})
    foreach(folder ${${layer}_folders})
      if(path STREQUAL folder OR path MATCHES "^${folder}/")
        set(found ${layer})
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# The layer an include names, "" for a header of no layer (the standard library, GoogleTest), or
# "unknown" for a quoted include that is neither a layer's nor beside the including file.
function(layer_of_include file included quoted out)
  string(REGEX MATCH "^[^/]+" first "${included}")
  foreach(layer ${layers})
    if(first IN_LIST ${layer}_prefixes AND included MATCHES "/")
      set(${out} ${layer} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  get_filename_component(directory "${file}" DIRECTORY)
  get_filename_component(landed "${directory}/${included}" ABSOLUTE)
  if(EXISTS "${landed}")
    file(RELATIVE_PATH relative "${SOURCE_DIR}" "${landed}")
    layer_of_path("${relative}" layer)
    if(layer STREQUAL "")
      set(layer "unknown")
    endif()
    set(${out} ${layer} PARENT_SCOPE)
  elseif(quoted)
    set(${out} "unknown" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(faults 0)
foreach(layer ${layers})
  list(FIND layers ${layer} rank)
  foreach(folder ${${layer}_folders})
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(file ${sources})
      file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      foreach(line ${lines})
        string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" match "${line}")
        set(included "${CMAKE_MATCH_1}")
        set(quoted FALSE)
        if(match MATCHES "^\"")
          set(quoted TRUE)
        endif()
        layer_of_include("${file}" "${included}" ${quoted} target)
        if(target STREQUAL "")
          continue()
        endif()
        file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
        if(target STREQUAL "unknown")
          message(SEND_ERROR "${relative}: includes \"${included}\", a header of no layer below ${layer}")
          math(EXPR faults "${faults} + 1")
          continue()
        endif()
        list(FIND layers ${target} target_rank)
        if(target_rank GREATER rank)
          message(SEND_ERROR "${relative}: includes \"${included}\" of ${target}, above ${layer}")
          math(EXPR faults "${faults} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) point up the layers")
endif()
message(STATUS "every include points down the layers")
