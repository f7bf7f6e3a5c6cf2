// A game that reaches where no game may: the build refuses it before compiling a line.
#include "games/board/BoardClock.h"      // a game that is not a board game
#include "games/common/PlayTime.h"       // allowed: what every game shares
#include "games/jewel/JewelGrid.h"       // another game
#include "kit/handoff/c_game_base.h"   // allowed: the hand-off
#include "shell/shop/ShopCatalogue.h"    // the shell beyond its hand-off and storage
#include <SDL2/SDL.h>                    // a backend
