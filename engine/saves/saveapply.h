#pragma once
// Loading a save game that has been read (savereader.h) into the running game: the load's
// reset, then every section in the order the writer puts them. Nothing here can fail: a
// name the game does not have is skipped together with what belongs to it, and a slot,
// level or inventory number out of range changes nothing.
//
// The reset: talk times, the main, loop1 and loop2 waits, the loop1 read column, the pending
// action, the narrator, the effect and speech streams, the particles, the cutscene's skip and
// its deferred commands, the function slots, variables, recent variables, groups and timers.
// Booleans, items, rooms, room objects and placed characters keep their state where the save
// does not name them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/saves/savedata.h"

namespace quenplay {

struct World;

class SaveLoadHost {
 public:
  virtual ~SaveLoadHost() = default;
  // Runs one script command ("setwalksound (...)", "setparticles (...)").
  virtual void ExecuteScriptCommand(std::string_view line) = 0;
  // Stops a playing sound stream.
  virtual void StopSound(SoundHandle sound) = 0;
  // A random integer 0..range-1 (range >= 1).
  virtual int Random(int range) = 0;
};

// Applies the save; the returned lines are for the console (a table that was full).
std::vector<std::string> ApplySaveGame(World& world, const SaveGameData& data, SaveLoadHost& host);

// The walk, link and give-link texts and the verbs' shown texts in the language LanguageIndex:
// each text as the game data has it is looked up in the origin's verb texts and replaced by
// the entry at the same place of the language's list; texts not found keep their value.
void TranslateCommandTexts(World& world);

}  // namespace quenplay
