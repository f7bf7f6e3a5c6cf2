# Refuses an include that runs the wrong way. Run by the build before each logic library
# compiles (see parvello_logic_library in the top CMakeLists.txt):
#
#   cmake -DLIB=name -DROOT=dir -DDIRS=a|b -DALLOW=x|y [-DNO_SYSTEM=SDL|curl/] \
#         [-DGAME_NAMES=jewel|duck [-DNAMES_EXEMPT=app/GameModules.cpp]] [-DSTAMP=file] -P CheckIncludes.cmake
#
# Every `#include "..."` in the .h and .cpp files under ROOT/DIRS must name a path inside the
# library's own folders or one of the ALLOW entries (a folder, or one header); an include
# without a folder is the including file's neighbour and allowed; one that climbs with ".."
# is refused. An `#include <...>` starting with a NO_SYSTEM entry is refused. With GAME_NAMES,
# a line that names a game anywhere, in any case (`games::duck`, "jewel_game", a comment on
# "the duck's sky", `c_game_ninja`), is refused in every file but the NAMES_EXEMPT ones (the
# list of game modules): such a folder reads what it needs of a game from the registries the
# game fills. On success STAMP is touched; on any refusal the build stops.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" dirs "${DIRS}")
string(REPLACE "|" ";" allow "${ALLOW}")
string(REPLACE "|" ";" no_system "${NO_SYSTEM}")
string(REPLACE "|" ";" names_exempt "${NAMES_EXEMPT}")
list(JOIN allow ", " may)
list(APPEND allow ${dirs})

function(allowed inc out)
  set(${out} FALSE PARENT_SCOPE)
  if(inc MATCHES "\\.\\.")
    return()
  endif()
  if(NOT inc MATCHES "/")
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  foreach(a ${allow})
    string(FIND "${inc}" "${a}/" at)
    if(inc STREQUAL a OR at EQUAL 0)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

set(refusals)
foreach(d ${dirs})
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${d}/*.h" "${ROOT}/${d}/*.cpp")
  foreach(f ${files})
    file(STRINGS "${ROOT}/${f}" quoted REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${quoted})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
      allowed("${inc}" ok)
      if(NOT ok)
        list(APPEND refusals "${f} includes \"${inc}\"")
      endif()
    endforeach()
    if(no_system)
      file(STRINGS "${ROOT}/${f}" angled REGEX "^[ \t]*#[ \t]*include[ \t]*<")
      foreach(line ${angled})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]*)>.*" "\\1" inc "${line}")
        foreach(n ${no_system})
          string(FIND "${inc}" "${n}" at)
          if(at EQUAL 0)
            list(APPEND refusals "${f} includes <${inc}>, a backend header logic never sees")
          endif()
        endforeach()
      endforeach()
    endif()
    if(GAME_NAMES AND NOT f IN_LIST names_exempt)
      file(READ "${ROOT}/${f}" text)
      string(TOLOWER "${text}" text)
      string(REPLACE ";" "," text "${text}")  # a line stays one list entry
      string(REGEX MATCHALL "[^\n]*(${GAME_NAMES})[^\n]*" named "${text}")
      foreach(line ${named})
        string(REGEX MATCH "${GAME_NAMES}" hit "${line}")
        string(STRIP "${line}" line)
        list(APPEND refusals "${f} names a game (${hit}): ${line}")
      endforeach()
    endif()
  endforeach()
endforeach()

if(refusals)
  list(JOIN refusals "\n  " shown)
  message(FATAL_ERROR "layout: ${LIB} may include only its own folder and ${may}:\n  ${shown}\n"
                      "(docs/adding-a-game.md says what each folder may use; outside games/ a game is "
                      "known only through the registries its module fills: rows, behaviours, looks)")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
