# The logic: one library per folder, and the rules of which folder may include which. Each
# library's includes are checked before it compiles (cmake/CheckIncludes.cmake), so an include
# that runs the wrong way stops the build. docs/adding-a-game.md explains the rules.

# What logic sees of the platform: the interfaces, never a backend's headers.
set(PARVELLO_PLATFORM_API platform/engine platform/store platform/online)
set(PARVELLO_NO_BACKEND "SDL|bullet/|btBullet|curl/|sqlite3")
# The middle layer (kit/: hand-off, stored keys, label, language, the game table and the module
# registries) stands on the platform's interfaces; a game and the shell both stand on it.
set(PARVELLO_KIT_MAY_INCLUDE ${PARVELLO_PLATFORM_API})
# The look interface a game draws its pictures through: the registry, the painter and the item
# pictograms (none of them includes SDL).
set(PARVELLO_LOOKS_API platform/render/LookRules.h platform/render/LookPainter.h platform/render/looks/ItemIcon.h
  platform/render/looks/ItemSets.h)
# What a game may use: the engine and stores, the look interface, the middle layer, and what
# every game shares.
set(PARVELLO_GAME_MAY_INCLUDE platform/engine platform/store ${PARVELLO_LOOKS_API} kit games/common)
# The shell never includes a game; the online screens build on the shell.
set(PARVELLO_SHELL_MAY_INCLUDE ${PARVELLO_PLATFORM_API} kit)
set(PARVELLO_ONLINE_MAY_INCLUDE ${PARVELLO_PLATFORM_API} kit shell)
# The names no folder outside games/ may write: every game folder's, found below.
set(PARVELLO_GAME_NAMES)
# The one file outside games/ that names the games: the app's list of modules.
set(PARVELLO_GAME_LIST app/GameModules.cpp)

set(PARVELLO_LOGIC_LIBS)

# Checks the includes of TARGET's folders (ROOT/DIRS; ROOT is the source tree by default) before
# TARGET builds: they may include their own folders and MAY_INCLUDE. LOGIC also refuses backend
# headers; NO_GAME_NAMES also refuses any mention of a game's name outside the list of modules.
function(parvello_check_layout target)
  cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL;LOGIC;NO_GAME_NAMES" "ROOT" "DIRS;MAY_INCLUDE" ${ARGN})
  if(NOT ARG_ROOT)
    set(ARG_ROOT "${CMAKE_SOURCE_DIR}")
  endif()
  set(checked)
  foreach(d ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${ARG_ROOT}/${d}/*.cpp" "${ARG_ROOT}/${d}/*.h")
    list(APPEND checked ${found})
  endforeach()
  set(names)
  if(ARG_NO_GAME_NAMES)
    list(JOIN PARVELLO_GAME_NAMES "|" names)
  endif()
  set(backends)
  if(ARG_LOGIC)
    set(backends "${PARVELLO_NO_BACKEND}")
  endif()
  list(JOIN ARG_DIRS "|" dirs)
  list(JOIN ARG_MAY_INCLUDE "|" allow)
  set(stamp "${CMAKE_BINARY_DIR}/layout/${target}.checked")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" "-DLIB=${target}" "-DROOT=${ARG_ROOT}" "-DDIRS=${dirs}" "-DALLOW=${allow}"
      "-DNO_SYSTEM=${backends}" "-DGAME_NAMES=${names}" "-DNAMES_EXEMPT=${PARVELLO_GAME_LIST}" "-DSTAMP=${stamp}"
      -P "${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake"
    DEPENDS ${checked} "${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake" "${CMAKE_SOURCE_DIR}/cmake/Layout.cmake"
    COMMENT "Checking the includes of ${target}" VERBATIM)
  if(ARG_EXCLUDE_FROM_ALL)
    add_custom_target(${target}_layout DEPENDS "${stamp}")
  else()
    add_custom_target(${target}_layout ALL DEPENDS "${stamp}")
  endif()
  add_dependencies(${target} ${target}_layout)
endfunction()

# A logic library: the sources under ROOT (the source tree by default) / DIRS, checked as
# above. EXCLUDE_FROM_ALL keeps it out of the default build and out of the app (the layout
# tests build such a library to see it refused).
function(parvello_logic_library name)
  cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL;NO_GAME_NAMES" "ROOT" "DIRS;MAY_INCLUDE;LIBS" ${ARGN})
  set(exclude)
  if(ARG_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  else()
    set(PARVELLO_LOGIC_LIBS ${PARVELLO_LOGIC_LIBS} ${name} PARENT_SCOPE)
  endif()
  set(flags LOGIC)
  if(ARG_NO_GAME_NAMES)
    list(APPEND flags NO_GAME_NAMES)
  endif()
  parvello_library(${name} ROOT "${ARG_ROOT}" DIRS ${ARG_DIRS} LIBS ${ARG_LIBS} parvello_engine ${exclude})
  parvello_check_layout(${name} ROOT "${ARG_ROOT}" DIRS ${ARG_DIRS} MAY_INCLUDE ${ARG_MAY_INCLUDE} ${flags} ${exclude})
endfunction()

# A game: the folder games/NAME as the library parvello_game_NAME. BOARD games may also use
# games/board.
function(parvello_game name)
  cmake_parse_arguments(ARG "BOARD;EXCLUDE_FROM_ALL" "ROOT" "" ${ARGN})
  set(may ${PARVELLO_GAME_MAY_INCLUDE})
  set(libs parvello_games_common parvello_kit parvello_render)
  if(ARG_BOARD)
    list(APPEND may games/board)
    list(PREPEND libs parvello_games_board)
  endif()
  set(pass)
  if(ARG_EXCLUDE_FROM_ALL)
    set(pass EXCLUDE_FROM_ALL)
  endif()
  if(ARG_ROOT)
    list(APPEND pass ROOT "${ARG_ROOT}")
  endif()
  parvello_logic_library(parvello_game_${name} DIRS games/${name} MAY_INCLUDE ${may} LIBS ${libs} ${pass})
  set(PARVELLO_LOGIC_LIBS ${PARVELLO_LOGIC_LIBS} PARENT_SCOPE)
endfunction()


# Every folder under games/ but common/ and board/ is a game: adding the folder is enough. A
# game built on games/board says so in its folder's module.cmake (PARVELLO_GAME_ON_BOARD).
file(GLOB game_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/games"
  "${CMAKE_SOURCE_DIR}/games/*")
foreach(game ${game_dirs})
  if(NOT IS_DIRECTORY "${CMAKE_SOURCE_DIR}/games/${game}" OR game STREQUAL "common" OR game STREQUAL "board")
    continue()
  endif()
  list(APPEND PARVELLO_GAME_NAMES ${game})
  set(PARVELLO_GAME_ON_BOARD OFF)
  include("${CMAKE_SOURCE_DIR}/games/${game}/module.cmake" OPTIONAL)
  if(PARVELLO_GAME_ON_BOARD)
    parvello_game(${game} BOARD)
  else()
    parvello_game(${game})
  endif()
endforeach()
list(REMOVE_DUPLICATES PARVELLO_GAME_NAMES)

parvello_logic_library(parvello_kit DIRS kit MAY_INCLUDE ${PARVELLO_KIT_MAY_INCLUDE} NO_GAME_NAMES)
parvello_logic_library(parvello_shell DIRS shell MAY_INCLUDE ${PARVELLO_SHELL_MAY_INCLUDE} NO_GAME_NAMES
  LIBS parvello_kit)
parvello_logic_library(parvello_games_common DIRS games/common MAY_INCLUDE ${PARVELLO_GAME_MAY_INCLUDE}
  LIBS parvello_kit)
parvello_logic_library(parvello_games_board DIRS games/board MAY_INCLUDE ${PARVELLO_GAME_MAY_INCLUDE}
  LIBS parvello_games_common parvello_kit)
parvello_logic_library(parvello_online_screens DIRS online_screens MAY_INCLUDE ${PARVELLO_ONLINE_MAY_INCLUDE}
  NO_GAME_NAMES LIBS parvello_shell parvello_kit parvello_services)

# The platform's libraries never reach up into the logic, and know no game.
parvello_check_layout(parvello_engine DIRS platform/engine platform/store MAY_INCLUDE platform NO_GAME_NAMES)
parvello_check_layout(parvello_physics DIRS platform/physics MAY_INCLUDE platform NO_GAME_NAMES)
parvello_check_layout(parvello_render DIRS platform/render platform/audio MAY_INCLUDE platform NO_GAME_NAMES)
parvello_check_layout(parvello_services DIRS platform/online MAY_INCLUDE platform NO_GAME_NAMES)
