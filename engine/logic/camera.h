#pragma once
// The task bar's slide and the view's scrolling: the task bar rises and lowers (at once or 10
// pixels a step); the shown rooms scroll toward their targets at ScrollSpeed, and with
// FollowCamera the current room's target keeps the player character in view (at once during a
// fade-in).
namespace quenplay {

struct World;

void SlideTaskbar(World& world);

// Not while the screen is empty or fading out.
void ScrollRooms(World& world);

}  // namespace quenplay
