#include "engine/app/gamewiring.h"

#include "engine/app/gameapp.h"

namespace quenplay {

void WireGame(GameApp& app) { (void)app; }

}  // namespace quenplay
