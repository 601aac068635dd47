#pragma once
// The game builder behind the action "Create Game...": turns the open project into a playable
// game folder, in two phases.
//
// Phase 1 runs when the action is invoked: the project checks, the script check, the update of
// the origin text lists, the save (keeping the four loose text files), the choice of the game's
// executable path (or, after a build since the project was opened, the offer to update that
// game), and the empty marker file "zovodover" in the target folder. It then starts the 100 ms
// timer `delay`. A running game of that folder deletes the marker and quits.
//
// Phase 2 runs on the timer's second tick and writes the game folder:
//
//   <target>/<name>             the engine (the install's engine.dat), only while the marker is
//                               still there; <name>.png beside it: the game icon's first image
//   <target>/Settings.exe       the install's engine.da2 with Settings.exe.png, when it has one
//   <target>/data/game.dat      game.001 .. game.004 (+ game.005 with protection), deflated
//   <target>/data/gfx.dat       the images, stored; PNGs with alpha as .pnj/.pna pairs
//   <target>/data/sfx.dat, music.dat, movie.dat   sounds, music, videos, stored
//   <target>/data/fonts.dat     the game fonts; data/font.dat the install's built-in font
//   <target>/data/loading.<ext> the loading picture, when one is set
//
// With protection the four media archives are encrypted with a new password every build. A
// media archive is rebuilt only when due: always on the first build since the project was
// opened, when its kind of media changed, with protection, and when it is missing; otherwise
// the one there stays untouched, byte for byte.
//
// Everything of the data folder is written under temporary names and put in place only when
// all of it is complete; the engine copy likewise. A build that fails shows its message, never
// the success message, and leaves the game built before as it was. No step changes the
// process's current folder.
//
// The shell drives it: the action calls projectmakegameExecute(); BuildHost::SetBuildTimer
// starts and stops a 100 ms timer whose ticks call delayTimer(). Headless callers use RunBuild.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/builder/buildprompter.h"
#include "editor/builder/gamelauncher.h"
#include "editor/model/project.h"

namespace quendrel {

struct BuilderOptions {
  // The install's data folder: engine.dat (the engine program), font.dat (the built-in font)
  // and, when present, engine.da2 (a settings program copied as Settings.exe).
  std::filesystem::path dataFolder;
  // Starts the built game for the test run: the executable by absolute path, its arguments,
  // the game folder as working folder; no waiting. False with the reason.
  std::function<bool(const std::filesystem::path&, const std::vector<std::string>&, const std::filesystem::path&,
                     std::string*)>
      startGame = StartGameDetached;
};

// The install's data folder of an editor installed in `editorDir`.
std::filesystem::path InstallDataFolder(const std::filesystem::path& editorDir);

enum class BuildOutcome {
  Idle,       // no build has run
  Waiting,    // phase 1 passed; phase 2 comes on the timer
  Created,    // the game was created
  Failed,     // a check or a step failed; its message was shown
  Cancelled,  // the user cancelled the choice of the executable
};

class GameBuilder {
public:
  GameBuilder(Project& project, BuildPrompter& prompter, BuildHost& host, BuilderOptions options);

  // The action handler: phase 1 while MakeGameTicks is at most 1, phase 2 otherwise.
  void projectmakegameExecute();
  // One tick of the timer `delay`: counts MakeGameTicks and runs phase 2 on the second tick.
  // Does nothing while the timer is stopped.
  void delayTimer();

  bool TimerEnabled() const { return delayEnabled_; }
  int MakeGameTicks() const { return makeGameTicks_; }
  BuildOutcome Outcome() const { return outcome_; }
  // The game's executable chosen in phase 1 (absolute).
  const std::filesystem::path& GameExecutable() const { return executable_; }

private:
  void Phase1();
  void Phase2();
  // Phase 2's writing; false with the message.
  bool WriteGameFolder(const std::filesystem::path& target, std::string& error);
  bool IsEditorFolder(const std::filesystem::path& target) const;
  void EndPhase1(BuildOutcome outcome, const std::string& error = {});
  void EndPhase2Failed(const std::string& error);
  void RemoveLooseProjectFiles() const;
  void RemoveMarker() const;

  Project& p_;
  BuildPrompter& prompter_;
  BuildHost& host_;
  BuilderOptions options_;
  bool delayEnabled_ = false;
  int makeGameTicks_ = 0;
  BuildOutcome outcome_ = BuildOutcome::Idle;
  std::filesystem::path executable_;
};

// Runs a whole build without a screen: the action, then the timer's ticks until the build has
// ended. The outcome.
BuildOutcome RunBuild(GameBuilder& builder);

}  // namespace quendrel
