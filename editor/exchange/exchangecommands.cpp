/*
 * Runs the export and import commands for whole projects, characters and rooms, from the file
 * dialog to the closing message. Each command returns Cancelled when the user backs out, Failed
 * after an error, or Done. A character or room import checks the name and the free slots and
 * parses the data into local records first, then takes the images, and fills the tables last, so
 * data that cannot be read leaves the project as it was. A project import instead unpacks to a
 * folder, opens the result as the current project, corrects its media paths and saves it.
 */
#include "editor/exchange/exchangecommands.h"

#include <map>

#include "common/text/lowercase.h"
#include "common/text/numbers.h"
#include "editor/exchange/characterexchange.h"
#include "editor/exchange/entityarchive.h"
#include "editor/exchange/projectarchive.h"
#include "editor/exchange/roomexchange.h"
#include "editor/pools/entityrename.h"
#include "editor/pools/gametables.h"
#include "editor/pools/pooltree.h"
#include "editor/texts/uitexts.h"
#include "platform/fs/barename.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"

namespace quendrel {

namespace fs = std::filesystem;

namespace {

// The notes of a command, as lines after its message.
std::string WithNotes(std::string text, const std::vector<std::string>& notes) {
  for (const std::string& n : notes) text += "\n" + n;
  return text;
}

void NoteMissing(std::vector<std::string>& notes, const std::vector<std::string>& missing) {
  for (const std::string& m : missing) notes.push_back("Not found, so not in the file: " + m);
}

// `name`, or `name` followed by the smallest number from 1 up, such that `taken` says no.
template <class Taken>
std::string UniqueName(const std::string& name, Taken&& taken) {
  if (!taken(name)) return name;
  // With "door" and "door1" taken the result is "door2"; the number is appended to the full
  // original name, so "door1" itself would go on to "door11".
  for (int n = 1;; ++n) {
    std::string candidate = name + common::IntToStr(n);
    if (!taken(candidate)) return candidate;
  }
}

// Adds an entity node as the first child of its category's root and sorts that level.
void AddGameNode(TreeModel& game, int category, const std::string& name, int image) {
  // A tree without this category's root gets no node; the caller's table entry does not depend on
  // it.
  if (game.RootCount() <= category) return;
  TreeNode* root = game.Root(category);
  game.InsertChild(root, 0, name, image);
  SortLevel(game, root);
}

}  // namespace

fs::path WithExtension(const fs::path& chosen, const std::string& extension) {
  const std::string name = chosen.filename().string();
  // The length test keeps the subtraction from wrapping around for names shorter than the
  // extension. The comparison is case-sensitive: "hero.adc" stays, while "hero.ADC" becomes
  // "hero.ADC.adc".
  if (name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
    return chosen;
  return chosen.parent_path() / (name + extension);
}

// The hourglass, the main window disabled and EditorBusy for the life of a command's work.
class ExchangeCommands::Busy {
public:
  explicit Busy(ExchangeCommands& c) : c_(c) {
    c_.host_.SetBusy(true);
    c_.p_.EditorBusy = true;
  }
  // Runs on every way out of a command, after its return value is made; a message shown by `return
  // Fail(...)` therefore still appears in the busy state.
  ~Busy() {
    c_.p_.EditorBusy = false;
    c_.host_.SetBusy(false);
  }

private:
  ExchangeCommands& c_;
};

ExchangeCommands::ExchangeCommands(Project& project, PoolTrees& trees, ProjectFileCommands& files,
                                   ExchangePrompter& prompter, ExchangeHost& host, fs::path fallbackDir)
    : p_(project), trees_(trees), files_(files), prompter_(prompter), host_(host), fallbackDir_(std::move(fallbackDir)) {}

// Takes the busy popup away before the error box opens. Commands that never showed the popup use
// this too.
CommandResult ExchangeCommands::Fail(const std::string& message) {
  host_.HideBusyPopup();
  prompter_.ShowError(message);
  return CommandResult::Failed;
}

fs::path ExchangeCommands::ProjectFolder() const { return platform::ToDiskName(p_.ProjectDir); }

// Lies beside the project, or in the editor's folder as long as the project has no folder of its
// own. `name` must be a bare file name, which ImportName checks, so that it adds exactly one level
// to the path.
fs::path ExchangeCommands::ImageFolder(const std::string& name) const {
  return platform::ToDiskName(p_.ProjectDir.empty() ? p_.EditorDir : p_.ProjectDir) / platform::ToDiskName(name);
}

// For imports only: it marks the project as modified. The character and room exports show the same
// text 380 themselves, because they change nothing in the project.
void ExchangeCommands::Done(const std::vector<std::string>& notes) {
  p_.ProjectModified = true;
  host_.RefreshStatusBar();
  prompter_.ShowInformation(WithNotes(GetLangText(380), notes));
}

// ---- project -----------------------------------------------------------------------------------

CommandResult ExchangeCommands::exportierenExecute() {
  host_.RunProjectSave();
  // The save hands back no result here, so its success is read from the project: it must have a
  // folder and no pending changes. This matters because the export packs the project file from
  // disk, not the state in memory.
  if (p_.ProjectDir.empty() || p_.ProjectModified) {
    prompter_.ShowError(GetLangText(122));
    return CommandResult::Failed;
  }
  const auto chosen = prompter_.ChooseExportFile(ExchangeFile::Project, {});
  if (!chosen) return CommandResult::Cancelled;
  host_.ShowBusyPopup(GetLangText(170));
  const fs::path file = WithExtension(*chosen, ".adz");
  Busy busy(*this);

  const ExportMedia media = CollectExportMedia(p_, trees_.media, ProjectFolder(), [this](const std::string& name) {
    host_.SetStatusText(name + " " + GetLangText(171));
  });
  fs::path icon;
  // The icon is optional: when none is set or its file is not found, the path stays empty and the
  // export goes on.
  if (!p_.GameIconFile.empty()) {
    const platform::ResolvedPath found = platform::ResolveStoredPath(p_.GameIconFile, ProjectFolder());
    if (found.found) icon = found.path;
  }
  const fs::path projectFile = files_.ContainerPath();
  std::string error;
  if (!WriteProjectArchive(
          media, projectFile, p_.ProjectName(), icon, file,
          [this](const KindArchive& k) { host_.SetStatusText(GetLangText(k.zippingText)); }, &error))
    return Fail(error);
  host_.HideBusyPopup();
  host_.SetStatusText(GetLangText(176));
  std::vector<std::string> notes;
  // Media that were not found do not stop the export; they are listed below the success message.
  NoteMissing(notes, media.missing);
  prompter_.ShowInformation(
      WithNotes(GetLangText(177) + " " + platform::FromDiskName(file) + " " + GetLangText(178), notes));
  return CommandResult::Done;
}

CommandResult ExchangeCommands::importierenExecute() {
  // Asked before the file dialog, because the import replaces the open project; declining here
  // leaves it open and unchanged.
  if (!files_.AskToSaveChanges()) return CommandResult::Cancelled;
  const auto chosen = prompter_.ChooseImportFile(ExchangeFile::Project);
  if (!chosen) return CommandResult::Cancelled;
  return ImportProjectInto(*chosen, ImportTargetFolder(*chosen, fallbackDir_));
}

CommandResult ExchangeCommands::ImportProjectInto(const fs::path& archive, const fs::path& target) {
  host_.ShowBusyPopup(GetLangText(161));
  host_.SetStatusText(platform::FromDiskName(archive.filename()) + " " + GetLangText(162));
  // Set by hand instead of through Busy, since EditorBusy is to be set only after the project was
  // opened. `Restore` clears the import flag, EditorBusy and the host's busy state on every return
  // from here on.
  host_.SetBusy(true);
  struct Restore {
    ExchangeCommands& c;
    ~Restore() {
      c.p_.ImportOpening = false;
      c.p_.EditorBusy = false;
      c.host_.SetBusy(false);
    }
  } restore{*this};

  UnpackedProject unpacked;
  std::string error;
  // Works only on the archive and the target folder, so after a failure the project that was open
  // is still the current one.
  if (!UnpackProjectArchive(
          archive, target, unpacked,
          [this](const KindArchive& k) { host_.SetStatusText(GetLangText(k.unzippingText)); }, &error))
    return Fail(error);

  // The open reads the unpacked project file without a dialog and without the missing-files
  // check: its media are pointed at their new places next.
  p_.ImportOpening = true;
  // On failure only the popup is removed and no message is added here, unlike the returns through
  // Fail.
  if (files_.OpenFile(unpacked.projectFile) != CommandResult::Done) {
    host_.HideBusyPopup();
    return CommandResult::Failed;
  }
  // Set once more so that the flag holds during the path changes and the save, whatever the open
  // left in it.
  p_.ImportOpening = true;
  p_.EditorBusy = true;
  PointAtUnpackedMedia(p_, unpacked);
  // The new media paths exist only in memory so far. Marking the project modified records that,
  // and the flag also serves as the test after the save: if it is still set, the paths did not
  // reach the file and the import has failed.
  p_.ProjectModified = true;
  host_.RefreshStatusBar();
  host_.RunProjectSave();
  if (p_.ProjectModified) {
    host_.HideBusyPopup();
    return CommandResult::Failed;
  }
  host_.HideBusyPopup();
  host_.SetStatusText(GetLangText(167));
  prompter_.ShowInformation(
      WithNotes(GetLangText(168) + " " + platform::FromDiskName(target) + " " + GetLangText(169), unpacked.skipped));
  return CommandResult::Done;
}

// ---- characters and rooms: export --------------------------------------------------------------

CommandResult ExchangeCommands::gamepoolexportClick() {
  // No selection, a folder, or an entry of a category other than characters and rooms ends as
  // Cancelled, without a message.
  const TreeNode* node = trees_.game.Selected();
  if (!node || IsFolder(node)) return CommandResult::Cancelled;
  switch (SelectedCategoryIndex(trees_.game)) {
    case kCharacterCategory: return ExportCharacter(node->text);
    case kRoomCategory: return ExportRoom(node->text);
    default: return CommandResult::Cancelled;
  }
}

CommandResult ExchangeCommands::ExportCharacter(const std::string& name) {
  const auto chosen = prompter_.ChooseExportFile(ExchangeFile::Character, name + ".adc");
  if (!chosen) return CommandResult::Cancelled;
  const fs::path file = WithExtension(*chosen, ".adc");
  // Table slots count from 1, and 0 means not found. The lookup respects case, unlike the clash
  // test of an import.
  const int slot = p_.Characters.FindExact(name);
  if (slot == 0) return Fail("There is no character \"" + name + "\".");
  Busy busy(*this);
  const Rcharacter& c = p_.Characters[slot];
  std::vector<std::string> missing;
  std::string error;
  // The scripts argument is empty because kCharacterMembers has no scripts member. The writer
  // fills `missing` with images it could not find, and those alone do not make the export fail.
  if (!WriteEntityArchive(file, kCharacterMembers, WriteCharacterData(c), {}, CharacterImagePaths(p_, c),
                          ProjectFolder(), missing, &error))
    return Fail(error);
  std::vector<std::string> notes;
  NoteMissing(notes, missing);
  prompter_.ShowInformation(WithNotes(GetLangText(380), notes));
  return CommandResult::Done;
}

// Takes the same steps as ExportCharacter, but the room's scripts go into a member of their own.
CommandResult ExchangeCommands::ExportRoom(const std::string& name) {
  const auto chosen = prompter_.ChooseExportFile(ExchangeFile::Room, name + ".adr");
  if (!chosen) return CommandResult::Cancelled;
  const fs::path file = WithExtension(*chosen, ".adr");
  const int slot = p_.Rooms.FindExact(name);
  if (slot == 0) return Fail("There is no room \"" + name + "\".");
  Busy busy(*this);
  const Rroom& room = p_.Rooms[slot];
  std::vector<std::string> missing;
  std::string error;
  if (!WriteEntityArchive(file, kRoomMembers, WriteRoomData(p_, room), WriteRoomScripts(room), RoomImagePaths(p_, room),
                          ProjectFolder(), missing, &error))
    return Fail(error);
  std::vector<std::string> notes;
  NoteMissing(notes, missing);
  prompter_.ShowInformation(WithNotes(GetLangText(380), notes));
  return CommandResult::Done;
}

// ---- characters and rooms: import --------------------------------------------------------------

std::string ExchangeCommands::ImportName(const fs::path& file, int category) {
  std::string stem = platform::FromDiskName(file.filename());
  // Cuts off the four characters of ".adc" or ".adr": "Hero.adc" has 8, so the first 4 remain. A
  // name of four characters or fewer becomes empty and is refused below.
  stem.resize(stem.size() > 4 ? stem.size() - 4 : 0);
  const std::string name = CleanGameName(stem);
  // The name serves twice, as the table name and as the image folder's name, so it must be valid
  // as both.
  if (name.empty() || !platform::IsBareFileName(name)) {
    prompter_.ShowError("\"" + stem + "\" cannot be the name of what is imported: it is also the name of its image folder.");
    return {};
  }
  const GameKind& kind = kGameKinds[static_cast<size_t>(category)];
  // Looks only in the table of the imported kind and ignores case: with a character "Hero"
  // present, "hero.adc" is refused, whereas a room of that name is no obstacle.
  const bool clash = WithGameTable(p_, category, [&](auto& table) { return table.FindIgnoreCase(name) != 0; });
  if (clash) {
    prompter_.ShowError(name + " " + GetLangText(147));
    return {};
  }
  // Checked before the archive is even read. The import relies on it later, when it stores its
  // record in the first free slot without asking again.
  if (WithGameTable(p_, category, [](auto& table) { return table.FirstFree(); }) == 0) {
    prompter_.ShowError(GetLangText(kind.fullText));
    return {};
  }
  return name;
}

CommandResult ExchangeCommands::importcharExecute() {
  const auto chosen = prompter_.ChooseImportFile(ExchangeFile::Character);
  if (!chosen) return CommandResult::Cancelled;
  return ImportCharacterFile(*chosen);
}

CommandResult ExchangeCommands::importroomExecute() {
  const auto chosen = prompter_.ChooseImportFile(ExchangeFile::Room);
  if (!chosen) return CommandResult::Cancelled;
  return ImportRoomFile(*chosen);
}

CommandResult ExchangeCommands::ImportCharacterFile(const fs::path& file) {
  const std::string name = ImportName(file, kCharacterCategory);
  // An empty name means that ImportName has already shown its message, so none is added here.
  if (name.empty()) return CommandResult::Failed;
  Busy busy(*this);
  EntityArchive archive;
  std::string error;
  if (!ReadEntityArchive(file, kCharacterMembers, archive, &error)) return Fail(error);
  Rcharacter c;
  ReadReport report;
  // Everything up to this point fills local variables only; the first changes to the project are
  // made by the image step that follows.
  if (!ReadCharacterData(archive.data, c, report)) return Fail(report.error);

  TakenImages taken;
  if (!TakeImportedImages(p_, trees_.media, name, archive, ImageFolder(name), taken, &error)) return Fail(error);
  AddGameNode(trees_.game, kCharacterCategory, name, kCharacterNode);
  // The character gets its name from the file name, not from the data, so renaming the exchange
  // file renames what is imported.
  c.name = name;
  *p_.Characters.Edit(p_.Characters.FirstFree()) = std::move(c);

  // Collected while reading and taking images, these are remarks and not errors: the character is
  // stored even when images are missing or the image table has filled up.
  std::vector<std::string> notes = report.notes;
  for (const std::string& m : taken.missing) notes.push_back("The file holds no image " + m + ".");
  if (taken.full) notes.push_back(GetLangText(149));
  Done(notes);
  return CommandResult::Done;
}

CommandResult ExchangeCommands::ImportRoomFile(const fs::path& file) {
  const std::string name = ImportName(file, kRoomCategory);
  if (name.empty()) return CommandResult::Failed;
  Busy busy(*this);
  EntityArchive archive;
  std::string error;
  if (!ReadEntityArchive(file, kRoomMembers, archive, &error)) return Fail(error);
  ExchangedRoom read;
  ReadReport report;
  if (!ReadRoomData(archive.data, read, report)) return Fail(report.error);
  // An archive without a scripts member is accepted by the read, so the text handed over here may
  // be empty.
  ReadRoomScripts(archive.scripts, read.room, report);
  int freeObjects = 0;
  // Counts free object slots only up to the number needed: for 3 objects with slots 2, 5 and 9
  // free, it stops after slot 9. A room without objects passes at once. This must stand before the
  // images are taken, since the storing loop at the end takes a free slot per object without
  // testing for one.
  for (int s = 1; s <= p_.Objects.Capacity && freeObjects < static_cast<int>(read.objects.size()); ++s)
    freeObjects += p_.Objects.Used(s) ? 0 : 1;
  if (freeObjects < static_cast<int>(read.objects.size())) return Fail(GetLangText(144));

  TakenImages taken;
  if (!TakeImportedImages(p_, trees_.media, name, archive, ImageFolder(name), taken, &error)) return Fail(error);

  // Objects whose names the project has take the next free numbered name (door1, door2 ...),
  // and the room's instances show them under it.
  std::map<std::string, std::string> renamed;
  std::vector<std::string> objectNames;
  for (const Robj& obj : read.objects) {
    // A name must be new both to the project and among the objects already named in this import,
    // ignoring case: with "Door" in the project, an incoming "door" becomes "door1". The results
    // stay in the order of `read.objects`, because the storing loop pairs the two by index.
    const std::string final = UniqueName(obj.name, [&](const std::string& candidate) {
      if (p_.Objects.FindIgnoreCase(candidate)) return true;
      for (const std::string& n : objectNames)
        if (common::SameText(n, candidate)) return true;
      return false;
    });
    objectNames.push_back(final);
    // If two incoming objects share a name, the first mapping is kept, and the instances with that
    // name point at the first object.
    renamed.try_emplace(obj.name, final);
  }
  // Instance names are unique over all rooms.
  std::vector<std::string> instanceNames;
  read.room.objects.ForEachUsed([&](int, Rroomobj& o) {
    // An instance whose object did not come with the file is not in the map and keeps the object
    // name it has.
    if (const auto it = renamed.find(o.objName); it != renamed.end()) o.objName = it->second;
    o.name = UniqueName(o.name, [&](const std::string& candidate) {
      // The incoming room is not in the table yet, so its own instances are covered by
      // `instanceNames`. With "lamp" in some room, an incoming "lamp" becomes "lamp1"; an incoming
      // "lamp1" after it finds that name taken and becomes "lamp11".
      bool taken = false;
      p_.Rooms.ForEachUsed([&](int, const Rroom& room) { taken = taken || room.objects.FindIgnoreCase(candidate) != 0; });
      for (const std::string& n : instanceNames) taken = taken || common::SameText(n, candidate);
      return taken;
    });
    instanceNames.push_back(o.name);
  });

  // No step from here on returns early, so the room, its objects, the tree nodes and the word
  // lists are all brought up to date together.
  AddGameNode(trees_.game, kRoomCategory, name, kRoomNode);
  read.room.name = name;
  *p_.Rooms.Edit(p_.Rooms.FirstFree()) = std::move(read.room);
  p_.CompletionLists.AddSorted(kRoomWords, name);
  // Appended one by one and sorted once afterwards, whereas the single room name above is added by
  // a sorted insert.
  for (const std::string& n : instanceNames) p_.CompletionLists[kRoomObjectWords].Add(n);
  p_.CompletionLists[kRoomObjectWords].Sort();
  for (size_t i = 0; i < read.objects.size(); ++i) {
    Robj& obj = read.objects[i];
    // The final name has to be set, and the node made from it, before the record is moved into the
    // table, because `obj` is not to be read after that. The first free slot is looked up anew for
    // each object, as the one before has just been filled.
    obj.name = objectNames[i];
    AddGameNode(trees_.game, kObjectCategory, obj.name, kObjectNode);
    *p_.Objects.Edit(p_.Objects.FirstFree()) = std::move(obj);
  }

  std::vector<std::string> notes = report.notes;
  for (const std::string& m : taken.missing) notes.push_back("The file holds no image " + m + ".");
  if (taken.full) notes.push_back(GetLangText(149));
  Done(notes);
  return CommandResult::Done;
}

}  // namespace quendrel
