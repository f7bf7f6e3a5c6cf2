# Refuses an include that runs the wrong way. Run by the build before each logic library
# compiles (see parvello_logic_library in the top CMakeLists.txt):
#
#   cmake -DLIB=name -DROOT=dir -DDIRS=a|b -DALLOW=x|y [-DNO_SYSTEM=SDL|curl/] \
#         [-DGAME_NAMES=jewel|duck -DNAMES_EXEMPT=shell/profile] [-DSTAMP=file] -P CheckIncludes.cmake
#
# Every `#include "..."` in the .h and .cpp files under ROOT/DIRS must name a path inside the
# library's own folders or one of the ALLOW entries (a folder, or one header); an include
# without a folder is the including file's neighbour and allowed; one that climbs with ".."
# is refused. An `#include <...>` starting with a NO_SYSTEM entry is refused. With GAME_NAMES,
# a comparison with a game's name or a name built on it (`== games::duck`, `!= "duck"`,
# `== "duck_game"`) is refused outside NAMES_EXEMPT. On success STAMP is touched; on any refusal the build stops.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" dirs "${DIRS}")
string(REPLACE "|" ";" allow "${ALLOW}")
string(REPLACE "|" ";" no_system "${NO_SYSTEM}")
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
    if(GAME_NAMES)
      set(exempt FALSE)
      foreach(e ${NAMES_EXEMPT})
        string(FIND "${f}" "${e}/" at)
        if(at EQUAL 0)
          set(exempt TRUE)
        endif()
      endforeach()
      if(NOT exempt)
        set(name "([a-z_:]*games::[a-z_]+|\"(${GAME_NAMES})[a-z_]*\")")
        set(comparison "(==|!=)[ \t]*${name}|${name}[ \t]*(==|!=)")
        file(STRINGS "${ROOT}/${f}" compared REGEX "${comparison}")
        foreach(line ${compared})
          string(REGEX MATCH "${comparison}" hit "${line}")
          if(hit)
            list(APPEND refusals "${f} compares a game's name (${hit})")
          endif()
        endforeach()
      endif()
    endif()
  endforeach()
endforeach()

if(refusals)
  list(JOIN refusals "\n  " shown)
  message(FATAL_ERROR "layout: ${LIB} may include only its own folder and ${may}:\n  ${shown}\n"
                      "(docs/adding-a-game.md says what each folder may use; the shell reads a game's row "
                      "in shell/profile instead of comparing its name)")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
