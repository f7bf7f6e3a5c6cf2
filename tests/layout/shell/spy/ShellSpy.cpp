// A shell file that knows the games by name: the build refuses it before compiling a line.
#include "games/common/PlayTime.h"       // the shell never includes a game
#include "kit/profile/GameProfile.h"     // allowed

bool shell_spy(const std::string& nametogo, const std::string& screen) {
  if (nametogo == pv::games::duck) return true;
  return screen != "jewel_game";
}
