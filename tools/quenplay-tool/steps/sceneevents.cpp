// The text-scene events of the steps tool.
#include "engine/app/headlessgame.h"
#include "tools/quenplay-tool/steps/stepevents.h"

namespace quenplaytool {

namespace {

const EventRegistration choose{
    {"choose",
     "choose R        the player picks the R-th text-scene row offered (as --print rows lists "
     "them)",
     1, false, [](EventContext& c, const StepEvent& e) {
       c.game.logic().interpreter().ChooseTextSceneRow(e.numbers[0]);
     }}};

}  // namespace

}  // namespace quenplaytool
