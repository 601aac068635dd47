#pragma once
// A started game as tools drive it from outside: its world and its core (interpreter, logic
// step, input handlers). The headless game and a game on a screen both give one.
namespace quenplay {

struct World;
class GameLogic;

class RunningGame {
 public:
  virtual ~RunningGame() = default;
  virtual World& world() = 0;
  // Valid once the game has started.
  virtual GameLogic& logic() = 0;
};

}  // namespace quenplay
