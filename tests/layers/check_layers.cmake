# Fails when a source file under src/ includes a header of a layer it may not rest on,
# or when a core layer includes Qt. Run as: cmake -DSRC=<src folder> -P check_layers.cmake
#
#   model, numbers       rest on nothing of ours
#   cpu, heatsink, phase rest on model and numbers (a page never includes another page)
#   parts                rests on model and numbers (the user's own processors and coolers)
#   window               rests on every page and on parts
#   qt, web              rest on the window (and only qt on Qt)

cmake_policy(SET CMP0057 NEW)

set(allowed_model model)
set(allowed_numbers numbers)
set(allowed_cpu cpu model numbers)
set(allowed_heatsink heatsink model numbers)
set(allowed_phase phase model numbers)
set(allowed_parts parts model numbers)
set(allowed_window window cpu heatsink phase parts model numbers)
set(allowed_qt qt window cpu heatsink phase parts model numbers)
set(allowed_web web window cpu heatsink phase parts model numbers)
set(layers model numbers cpu heatsink phase parts window qt web)

if(NOT SRC)
  message(FATAL_ERROR "give -DSRC=<the src folder>")
endif()

set(faults "")
file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp ${SRC}/*.in)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" layer "${source}")
  if(NOT layer IN_LIST layers)
    string(APPEND faults "\n  ${source}: a folder that is no layer")
    continue()
  endif()
  file(STRINGS ${SRC}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS includes)
    if(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
      set(target "${CMAKE_MATCH_1}")
      if(target IN_LIST layers AND NOT target IN_LIST allowed_${layer})
        string(APPEND faults "\n  ${source}: ${layer} may not include ${target}/ (${line})")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)\"")
      # A bare name is a file of the same folder; anything else must name its layer.
      if(NOT EXISTS ${SRC}/${layer}/${CMAKE_MATCH_1})
        string(APPEND faults "\n  ${source}: include without its layer (${line})")
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*|qt[^>]*)(/[^>]*)?>")
      if(NOT layer STREQUAL "qt")
        string(APPEND faults "\n  ${source}: only qt/ may include Qt (${line})")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Layer rules broken:${faults}")
endif()
list(LENGTH sources count)
message(STATUS "Layer rules hold for ${count} files")
