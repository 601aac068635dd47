#pragma once
// The demo project and game the harnesses start from, made once per process by make-demo's own
// code: the project through the model, its four text files through the project writer, its
// game archive through the builder's writer and the game's World through the engine's loader.
// The media are named but never written: no parser reached from here opens a media file.
#include <string>
#include <vector>

#include "editor/files/projecttexts.h"
#include "editor/model/project.h"
#include "editor/tree/pooltrees.h"
#include "engine/world/world.h"
#include "fuzz/support/memoryzip.h"

namespace fuzz {

struct DemoProject {
  quendrel::Project project;
  quendrel::PoolTrees trees;
};

// The demo project as make-demo builds it.
const DemoProject& Demo();
// Its four text files as the project writer writes them.
const quendrel::ProjectTexts& DemoTexts();

// game.001 .. game.004 of a project's game as the builder packs them into game.dat, with
// game.005 holding `password` (encoded) when it is not empty.
std::vector<ZipMember> GameTexts(const DemoProject& project, const std::string& password = {});
// Those of the demo game.
std::vector<ZipMember> DemoGameTexts(const std::string& password = {});

// The demo project cut down to one of each: the cellar (a room of the short walk map) with its
// lamp, the hero placed there, the key and the two named scripts. Its files are a fraction of
// the demo's, so fuzzing starts from inputs that parse fast.
DemoProject SmallDemo();
// The small demo without characters (a character definition is 3400 lines of frames).
DemoProject TinyDemo();

// The demo game as a started engine holds it: the loader's World after the run state's reset
// (its game folder a scratch folder holding data/game.dat and saves/).
const quenplay::World& DemoWorld();
// The demo game without its frame grids, for harnesses whose parser never reads them (save
// games, script updates): the grids would make setting the world back after each execution
// the most of its work.
const quenplay::World& DemoWorldWithoutFrames();

}  // namespace fuzz
