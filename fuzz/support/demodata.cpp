/*
 * Builds the demo project, its texts and the loaded game in a chain, where each stage is made on
 * first use from the one before and then kept for the life of the process. The project becomes
 * texts, the texts are packed by the builder into a game archive, and its members are zipped again
 * for the engine's loader to read. Callers share the kept objects as constants; the cut-down
 * variants work on copies. A failing build or load step ends the process with a message.
 */
#include "fuzz/support/demodata.h"

#include <cstdio>
#include <cstdlib>

#include "editor/builder/gametexts.h"
#include "engine/loader/gameloader.h"
#include "platform/archive/archivereader.h"
#include "platform/fs/diskname.h"
#include "fuzz/support/scratchfolder.h"
#include "tools/make-demo/demoproject.h"

namespace fuzz {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz demo data: %s\n", what.c_str());
  std::abort();
}

// The demo's media as make-demo names them, in a folder that does not exist.
quendrel::demo::DemoMedia NamedMedia() {
  const std::filesystem::path folder = ScratchFolder() / "no-media";
  quendrel::demo::DemoMedia media;
  for (const char* name : {"hall", "garden", "door", "lamp", "hero", "guide", "key", "arrow"})
    media.images.push_back({name, folder / (std::string(name) + ".png")});
  media.images.push_back({"cellar", folder / "cellar.jpg"});
  for (const char* name : {"step", "creak"}) media.sounds.push_back({name, folder / (std::string(name) + ".wav")});
  media.music.push_back({"theme", folder / "theme.ogg"});
  return media;
}

}  // namespace

const DemoProject& Demo() {
  // A static local runs its initialiser once, at the first call, so later calls only return the
  // reference.
  static const DemoProject demo = [] {
    DemoProject d;
    quendrel::demo::BuildDemoProject(NamedMedia(), d.project, d.trees);
    return d;
  }();
  return demo;
}

const quendrel::ProjectTexts& DemoTexts() {
  static const quendrel::ProjectTexts texts = quendrel::WriteProjectTexts(Demo().project, Demo().trees);
  return texts;
}

std::vector<ZipMember> DemoGameTexts(const std::string& password) { return GameTexts(Demo(), password); }

DemoProject SmallDemo() {
  // The copy is what gets cut down; Demo() must stay whole, since DemoTexts and DemoWorld are made
  // from it.
  DemoProject small = Demo();
  quendrel::Project& p = small.project;
  p.Rooms.ForEachUsed([&](int slot, const quendrel::Rroom& room) {
    // The name is compared before the slot is freed, and the reference to the room is not used
    // afterwards.
    if (room.name != "cellar") p.Rooms.Free(slot);
  });
  p.RoomChars.ForEachUsed([&](int slot, const quendrel::Rroomchar& placed) {
    if (placed.name != "herocellar") p.RoomChars.Free(slot);
  });
  p.Characters.Free(p.Characters.FindExact("guide"));
  p.Objects.Free(p.Objects.FindExact("door"));
  p.Items.Free(p.Items.FindExact("oil"));
  return small;
}

DemoProject TinyDemo() {
  DemoProject tiny = SmallDemo();
  // The placements are cleared along with the characters, so none is left for a character that is
  // gone.
  tiny.project.RoomChars.Clear();
  tiny.project.Characters.Clear();
  return tiny;
}

std::vector<ZipMember> GameTexts(const DemoProject& demo, const std::string& password) {
  const std::filesystem::path projectDir = FreshScratchFolder("demo-project");
  const quendrel::ProjectTexts texts = quendrel::WriteProjectTexts(demo.project, demo.trees);
  const auto loose = quendrel::LooseProjectFiles(projectDir, demo.project.ProjectName());
  // WriteScratchFile takes paths relative to the scratch folder, while the loose file paths lie
  // under projectDir, so the common front is removed first.
  WriteScratchFile(loose[0].lexically_relative(ScratchFolder()), texts.settings.bytes);
  WriteScratchFile(loose[1].lexically_relative(ScratchFolder()), texts.entities.bytes);
  WriteScratchFile(loose[2].lexically_relative(ScratchFolder()), texts.scripts.bytes);
  // A project without languages still gets its fourth file, an empty one.
  WriteScratchFile(loose[3].lexically_relative(ScratchFolder()), texts.languages ? texts.languages->bytes : "");
  // The project passed in is constant and its folder is not this one, so a copy is pointed at the
  // scratch folder that holds the loose files.
  quendrel::Project project = demo.project;
  project.ProjectDir = platform::FromDiskName(projectDir);
  quendrel::AlphaPngs alpha;
  std::string error;
  const std::filesystem::path archive = projectDir / "game.dat";
  if (!quendrel::WriteGameArchive(project, projectDir, archive, password, alpha, {}, &error)) Fail(error);
  platform::ArchiveReader reader;
  if (!reader.OpenFile(archive, &error)) Fail(error);
  std::vector<ZipMember> members;
  for (std::size_t i = 0; i < reader.Members().size(); ++i) {
    ZipMember m{reader.Members()[i].name, {}};
    if (!reader.ReadMember(static_cast<int>(i), m.bytes, {}, &error)) Fail(error);
    members.push_back(std::move(m));
  }
  return members;
}

const quenplay::World& DemoWorld() {
  static const quenplay::World world = [] {
    const std::filesystem::path game = FreshScratchFolder("demo-game");
    // The archive must be in place before LoadGameData runs, as the loader gets only the game
    // folder. No password is passed, neither for the game texts nor for the zip around them.
    WriteScratchFile("demo-game/data/game.dat", MemoryZip(DemoGameTexts()));
    std::filesystem::create_directories(game / "saves");
    quenplay::World w;
    quenplay::ResetBeforeLoad(w);
    quenplay::GameData data;
    std::string error;
    if (!quenplay::LoadGameData(w, quenplay::GameDataRequest{game, {}, "Demo"}, data, error)) Fail(error);
    quenplay::ResetRunState(w);
    return w;
  }();
  return world;
}

const quenplay::World& DemoWorldWithoutFrames() {
  static const quenplay::World world = [] {
    // The frames are cleared in a copy, so DemoWorld() keeps its own. The first call also builds
    // that World if nothing has asked for it yet. The arrays count from 1, so the loops include
    // the count itself.
    quenplay::World w = DemoWorld();
    for (int i = 1; i <= w.CharacterCount; ++i) w.Characters[i].frames.Clear();
    for (int i = 1; i <= w.ObjectCount; ++i) w.Objects[i].frames.Clear();
    for (int i = 1; i <= w.ItemCount; ++i) w.Items[i].frames.Clear();
    return w;
  }();
  return world;
}

}  // namespace fuzz
