/*
 * Makes seeds for the exchange and save-game targets by letting the editor's and the engine's own
 * writers produce real files in scratch folders and reading those back. Character and room
 * archives are opened again and taken apart, and JoinParts packs the pieces into one input; a
 * project archive is represented by its .adv file plus one media file. Both builders add to the
 * same Seeds object and work in separate folders, so a failure in the exchange part does not keep
 * the save games from being written.
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include "editor/exchange/characterexchange.h"
#include "editor/exchange/entityarchive.h"
#include "editor/exchange/projectarchive.h"
#include "editor/exchange/roomexchange.h"
#include "editor/files/projectcontainer.h"
#include "engine/menu/slotnames.h"
#include "engine/saves/savefiles.h"
#include "engine/saves/savegames.h"
#include "engine/logic/steprandom.h"
#include "fuzz/seeds/seeds.h"
#include "fuzz/support/demodata.h"
#include "fuzz/support/fuzzinput.h"
#include "fuzz/support/gamesteps.h"
#include "fuzz/support/scratchfolder.h"
#include "platform/archive/archivereader.h"
#include "platform/fs/diskname.h"
#include "tools/make-demo/demoproject.h"

namespace fuzz::seeds {

namespace {

std::string Member(const platform::ArchiveReader& archive, const std::string& name) {
  std::string bytes;
  archive.ReadMember(archive.FindMember(name), bytes);
  return bytes;
}

// The first member of an archive held in memory: its name and bytes; empty when it has none.
std::pair<std::string, std::string> FirstMember(const std::string& zip) {
  platform::ArchiveReader archive;
  if (!archive.OpenMemory(zip) || archive.Members().empty()) return {};
  std::string bytes;
  archive.ReadMember(0, bytes);
  return {archive.Members()[0].name, bytes};
}

// The exchange files of the demo project with its real media, taken apart into the parts the
// exchange targets take.
void ExchangeFiles(Seeds& seeds) {
  const std::filesystem::path folder = FreshScratchFolder("exchange-demo");
  quendrel::demo::DemoMedia media;
  std::string error;
  std::filesystem::create_directories(folder / "media");
  if (!quendrel::demo::WriteDemoMedia(folder / "media", media, error)) {
    std::fprintf(stderr, "fuzz-seeds: the demo's media: %s\n", error.c_str());
    return;
  }
  DemoProject demo;
  quendrel::demo::BuildDemoProject(media, demo.project, demo.trees);
  // One scratch folder serves as the project folder, the place of the media subfolder and the
  // target of the archives, so the image paths and the export below are resolved against the
  // folder the media were really written to.
  demo.project.ProjectDir = platform::FromDiskName(folder);
  const quendrel::Project& p = demo.project;

  std::vector<std::string> missing;
  // A return inside this callback ends only the current character; the loop goes on with the next
  // used slot.
  p.Characters.ForEachUsed([&](int, const quendrel::Rcharacter& c) {
    const std::filesystem::path file = folder / (c.name + ".adc");
    if (!quendrel::WriteEntityArchive(file, quendrel::kCharacterMembers, quendrel::WriteCharacterData(c), {},
                                      quendrel::CharacterImagePaths(p, c), folder, missing, &error)) {
      std::fprintf(stderr, "fuzz-seeds: %s\n", error.c_str());
      return;
    }
    platform::ArchiveReader archive;
    if (!archive.OpenFile(file)) return;
    // gfx.chr is an archive inside the .adc archive, so its bytes are read out first and then
    // opened from memory. Only its first image becomes part of the seed.
    const auto [name, image] = FirstMember(Member(archive, "gfx.chr"));
    // The order of the parts is data, image list, image name, image bytes. A character without an
    // image still gives four parts, the last two empty.
    seeds.Add("exchangecharacter", c.name,
              JoinParts({Member(archive, "char.dat"), Member(archive, "list.gfx"), name, image}));
  });
  p.Rooms.ForEachUsed([&](int, const quendrel::Rroom& room) {
    const std::filesystem::path file = folder / (room.name + ".adr");
    if (!quendrel::WriteEntityArchive(file, quendrel::kRoomMembers, quendrel::WriteRoomData(p, room),
                                      quendrel::WriteRoomScripts(room), quendrel::RoomImagePaths(p, room), folder,
                                      missing, &error))
      return;
    platform::ArchiveReader archive;
    if (!archive.OpenFile(file)) return;
    const auto [name, image] = FirstMember(Member(archive, "gfx.roo"));
    // An image of 16384 bytes or more is replaced by an empty part while its name stays, so the
    // room keeps its seed and its five parts. The project loop further down differs: it skips the
    // whole seed, and only above 16384 bytes.
    seeds.Add("exchangeroom", room.name,
              JoinParts({CutWalkmaps(Member(archive, "room.dat")), Member(archive, "script.dat"), Member(archive, "list.gfx"), name,
                         image.size() < 16384 ? image : std::string()}));
  });

  // The project archive: the small demo's project file and one media file of each kind.
  const DemoProject small = SmallDemo();
  const std::filesystem::path adv = folder / "Small.adv";
  if (!quendrel::SaveProjectFile(small.project, small.trees, adv, error)) return;
  // The media come from the full demo, whose files were written above; the small demo only names
  // files in a folder that does not exist. The seeds therefore join the small project's .adv with
  // the full demo's media.
  const quendrel::ExportMedia exported = quendrel::CollectExportMedia(p, demo.trees.media, folder);
  for (int kind = 0; kind < 4; ++kind) {
    // Each folder that has files offers only its first one. If that file is too large, the folder
    // gives no seed, and its next file is not tried.
    for (const quendrel::ExportFolder& f : exported.folders[static_cast<std::size_t>(kind)]) {
      if (f.files.empty()) continue;
      const std::string bytes = FileBytes(f.files.front().file);
      if (bytes.size() > 16384) continue;
      seeds.Add("exchangeproject", f.name + "-" + f.files.front().member,
                JoinParts({FileBytes(adv), quendrel::kKindArchives[static_cast<std::size_t>(kind)].member, f.name,
                           f.files.front().member, bytes}));
    }
  }
  seeds.Add("exchangeproject", "project-only", FileBytes(adv));
}

// Save games of the demo game written by the engine's save service: at the start and after a
// few steps of its start cutscene; and saves.ini as the menu writes it.
void SaveFiles(Seeds& seeds) {
  const std::filesystem::path game = FreshScratchFolder("save-game");
  // This is a copy of the shared demo World, so setting the game folder and stepping the game
  // leave the World of later callers as it was.
  quenplay::World world = DemoWorld();
  world.game.GameFolder = platform::FromDiskName(game);
  quenplay::StepRandom random(5);
  quenplay::SaveGames saves(world, game, random);
  GameSteps steps(world);
  int slot = 0;
  // The steps add up, because the same world runs on between the saves: after40 is taken after
  // Step(3) and Step(40), not after forty steps from the start. The slot number rises even when a
  // save fails, so the runs keep slots 1, 2 and 3.
  for (const int run : {0, 3, 40}) {
    steps.Step(run);
    if (saves.SaveGame(++slot)) seeds.Add("savegame", "after" + std::to_string(run), FileBytes(game / "saves" / quenplay::SaveFileName(slot)));
  }
  // The array starts at index 1, like the menu's slots. Slot 3 gets a text of its own, so the file
  // holds default names and a changed one.
  quenplay::FixedArray<std::string, 1, quenplay::kMenuSlots> names;
  for (int i = 1; i <= quenplay::kMenuSlots; ++i) names[i] = quenplay::DefaultSlotName(i);
  names[3] = "Before the door";
  std::string error;
  if (quenplay::WriteSlotNames(game / "saves", names, &error)) seeds.Add("savesini", "names", FileBytes(game / "saves" / "saves.ini"));
}

}  // namespace

void ExchangeSeeds(Seeds& seeds) {
  ExchangeFiles(seeds);
  SaveFiles(seeds);
  // With the separator as a dictionary word, the fuzzer can insert a whole part border at once
  // instead of having to find its bytes one by one.
  for (const char* target : {"exchangecharacter", "exchangeroom", "exchangeproject"})
    seeds.Dictionary(target, {std::string(kPartSeparator)});
}

}  // namespace fuzz::seeds
