/*
 * Runs the two later stages of the logic step by calling the single effects in a fixed order. The
 * watch rooms_ lives as long as the stages and is shared by the tints in one stage and the object
 * moves in the other.
 */
#include "engine/logic/worldstages.h"

#include <utility>

#include "engine/logic/camera.h"
#include "engine/logic/lightning.h"
#include "engine/logic/moves.h"
#include "engine/logic/musicfade.h"
#include "engine/logic/particles.h"
#include "engine/logic/roomchange.h"
#include "engine/logic/screeneffectcounters.h"
#include "engine/logic/soundtiming.h"
#include "engine/logic/tintsandshake.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

// Stands in when the context has no media host: loading and freeing do nothing, and no image is
// found.
class NoMedia final : public MediaHost {
 public:
  void LoadImage(World&, const std::string&) override {}
  int FindImageSlot(const World&, const std::string&) override { return -1; }
  void FreeImage(World&, int) override {}
};

}  // namespace

WorldStages::WorldStages(std::function<void(int slot)> loadGame)
    : loadGame_(std::move(loadGame)) {}

void WorldStages::EffectsAndSoundTiming(World& world, StageContext& context) {
  RunParticleStage(world, context.random);
  AdvanceOverlayEffects(world, context.random);
  // The speed comes before the sound that follows it. Stages sharing context.random must keep
  // their order too, or the same seed gives another world.
  UpdateTimerSpeed(world);
  FollowTimerSpeed(world, context.audio);
  AdvanceSceneEffects(world, context.random);
  AdvanceLightning(world, context.random);
  AdvanceTints(world, rooms_);
  AdvanceShake(world, context.random);
  DuckMusicUnderSpeech(world);
}

void WorldStages::RoomAndCamera(World& world, StageContext& context) {
  MixMusic(world, context.audio);
  MoveTextSlots(world);
  MoveRoomObjects(world, rooms_);
  SlideTaskbar(world);
  FollowPlayerIntoRoom(world, context.script);
  // A named local, so that it outlives the services that refer to it during the transition.
  NoMedia noMedia;
  RoomChangeServices services{context.script, context.media ? *context.media : noMedia,
                              context.audio, loadGame_};
  RunRoomTransition(world, services);
  ScrollRooms(world);
}

}  // namespace quenplay
