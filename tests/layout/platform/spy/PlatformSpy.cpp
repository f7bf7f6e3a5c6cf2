// A platform file that knows a game: the build refuses it before compiling a line.
#include "kit/handoff/GameHandoff.h"     // the platform includes only itself
#include "platform/engine/Log.h"         // allowed

// Even a comment or a picture's name is refused: the Ninja's boss is drawn here.
const char* platform_spy() { return "texture/ZEZADUDUVO/pan_0"; }
