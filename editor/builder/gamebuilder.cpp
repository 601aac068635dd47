/*
 * Creates a playable game folder from the open project in two phases joined by a short timer.
 * Phase 1 checks and saves the project, settles the executable's path and leaves a marker file;
 * phase 2 writes the data files through a staging folder, then the programs. The tick count
 * decides which phase an invocation runs, and `executable_` carries the target from one to the
 * other. Phase 1 leaves through EndPhase1 unless it starts the timer, and a failed phase 2 leaves
 * through EndPhase2Failed, so the window, cursor and outcome are reset on those paths.
 */
#include "editor/builder/gamebuilder.h"

#include <array>

#include "common/file/atomicfile.h"
#include "common/text/lowercase.h"
#include "editor/builder/archivepasswordmaker.h"
#include "editor/builder/buildchecks.h"
#include "editor/builder/exeicon.h"
#include "editor/builder/gamefolderstage.h"
#include "editor/builder/gametexts.h"
#include "editor/builder/mediapacking.h"
#include "editor/builder/scratchfolder.h"
#include "editor/checker/checkallscripts.h"
#include "editor/fonts/renderfontatlas.h"
#include "editor/languages/updatetexts.h"
#include "editor/texts/uitexts.h"
#include "platform/fs/diskname.h"
#include "platform/fs/storedpath.h"

namespace quendrel {

namespace fs = std::filesystem;

namespace {

// The empty file that phase 1 puts into the target folder. Phase 2 replaces the programs only
// while it is still there.
constexpr char kMarker[] = "zovodover";

// The extensions of the loading pictures the engine looks for.
constexpr std::array<const char*, 5> kLoadingExtensions = {"bmp", "tga", "jpg", "gif", "png"};

// The loading picture's extension: the last three characters of its path, lower-cased; a
// ".jpeg" file is a JPEG and becomes "jpg", which the engine looks for.
std::string LoadingExtension(const std::string& path) {
  std::string lower = common::LowerCase(path);
  // Without this case "title.jpeg" would give "peg", the last three characters.
  if (lower.ends_with(".jpeg")) return "jpg";
  return lower.size() >= 3 ? lower.substr(lower.size() - 3) : lower;
}

// `folder` made comparable: absolute, links and "." / ".." resolved as far as it exists.
fs::path Comparable(const fs::path& folder) {
  std::error_code ec;
  // Two spellings of one folder have to compare equal here, for example a path through a link and
  // the direct one. When resolving fails, the path is only tidied as text.
  fs::path p = fs::weakly_canonical(fs::absolute(folder, ec), ec);
  if (ec) p = folder.lexically_normal();
  // "/games/quest/" has an empty file name, so its parent "/games/quest" is taken. The root "/"
  // has no relative part and is kept.
  return p.has_filename() || !p.has_relative_path() ? p : p.parent_path();  // no trailing separator
}

}  // namespace

fs::path InstallDataFolder(const fs::path& editorDir) { return editorDir / "data"; }

GameBuilder::GameBuilder(Project& project, BuildPrompter& prompter, BuildHost& host, BuilderOptions options)
    : p_(project), prompter_(prompter), host_(host), options_(std::move(options)) {}

// Serves both the action and the timer: an action during the wait still finds a count of 0 or 1
// and starts phase 1 again, while delayTimer calls in with 2.
void GameBuilder::projectmakegameExecute() {
  if (makeGameTicks_ <= 1)
    Phase1();
  else
    Phase2();
}

void GameBuilder::delayTimer() {
  // A tick that arrives after the timer was stopped must not count, or it could start phase 2
  // without a chosen target.
  if (!delayEnabled_) return;
  ++makeGameTicks_;
  if (makeGameTicks_ > 1) projectmakegameExecute();
}

// Both sides of each comparison go through Comparable, so a link or a trailing separator does not
// hide that two folders are the same. An empty editor or data folder skips its test.
bool GameBuilder::IsEditorFolder(const fs::path& target) const {
  // The editor's folder itself; a games folder below it is a folder like any other.
  const fs::path t = Comparable(target);
  if (!p_.EditorDir.empty() && t == Comparable(platform::ToDiskName(p_.EditorDir))) return true;
  // A target whose data folder is the install's own would have the build overwrite the very
  // files it copies.
  return !options_.dataFolder.empty() && Comparable(t / "data") == Comparable(options_.dataFolder);
}

// Errors are ignored because the files may already be gone: WriteGameFolder removes them once
// game.dat is made, and a later failure calls this again.
void GameBuilder::RemoveLooseProjectFiles() const {
  if (p_.ProjectDir.empty()) return;
  std::error_code ec;
  for (const fs::path& f : LooseProjectFiles(platform::ToDiskName(p_.ProjectDir), p_.ProjectName())) fs::remove(f, ec);
}

// Finds the folder through `executable_`, so it does nothing while no target has been accepted.
void GameBuilder::RemoveMarker() const {
  std::error_code ec;
  if (!executable_.empty()) fs::remove(executable_.parent_path() / kMarker, ec);
}

// The end of phase 1 when no phase 2 follows. An empty `error` shows no message, as when the user
// cancels. The popup may already be hidden by then, so the host has to accept hiding it twice.
void GameBuilder::EndPhase1(BuildOutcome outcome, const std::string& error) {
  host_.HideBusyPopup();
  if (!error.empty()) prompter_.ShowError(error);
  p_.EditorBusy = false;
  host_.SetMainWindowEnabled(true);
  host_.SetBusyCursor(false);
  outcome_ = outcome;
}

void GameBuilder::Phase1() {
  // Invoked again while the timer waits: the build starts over, the earlier choice is dropped.
  if (delayEnabled_) {
    // The marker has to go before `executable_` is cleared below, since RemoveMarker takes its
    // folder from there.
    delayEnabled_ = false;
    host_.SetBuildTimer(false);
    RemoveMarker();
  }
  executable_.clear();
  host_.ShowBusyPopup(GetLangText(114));
  const fs::path projectDir = platform::ToDiskName(p_.ProjectDir);
  // Failures up to the save return without removing loose files, because this build has not
  // written them yet.
  if (auto message = CheckProjectForBuild(p_, projectDir)) return EndPhase1(BuildOutcome::Failed, *message);

  host_.SetStatusText(GetLangText(kCheckingScriptsText));
  const ScriptCheckResult scripts = CheckAllScripts(p_);
  if (!scripts.passed) {
    host_.SetStatusText("");
    return EndPhase1(BuildOutcome::Failed, NoticeOf(scripts).text);
  }
  // Changes the project's text lists, so it has to come before the save for the files on disk to
  // hold the new lists.
  UpdateTexts(p_);
  host_.HideBusyPopup();

  // Set only around this one save, so that the user's own saves are not treated as part of a
  // build.
  p_.SaveForBuild = true;
  host_.RunProjectSave();
  p_.SaveForBuild = false;
  // RunProjectSave's result is read from the project: no folder, or changes still unsaved, means
  // that it was not saved and the build cannot go on.
  if (p_.ProjectDir.empty() || p_.ProjectModified) {
    RemoveLooseProjectFiles();
    return EndPhase1(BuildOutcome::Failed, GetLangText(122));
  }

  // The executable has no ".exe" here: it is named after the project.
  const std::string exeName = p_.ProjectName();
  const fs::path lastGameDir = platform::ToDiskName(p_.LastGameDir);
  std::optional<fs::path> chosen;
  // Answering no clears GameBuiltBefore, which leads to the chooser below and also makes
  // WriteGameFolder pack every kind of media, since the new folder may hold none of the archives.
  if (p_.GameBuiltBefore) {
    if (prompter_.AskYesNo(GetLangText(123)))
      chosen = lastGameDir / platform::ToDiskName(exeName);
    else
      p_.GameBuiltBefore = false;
  }
  if (!chosen) chosen = prompter_.ChooseGameExecutable(lastGameDir, exeName);
  if (!chosen) {
    RemoveLooseProjectFiles();
    return EndPhase1(BuildOutcome::Cancelled);
  }
  std::error_code ec;
  // Phase 2 uses this path later, so it must not depend on the current folder. With the current
  // folder /home/u, "games/../out/Quest" becomes /home/u/out/Quest and the target /home/u/out.
  const fs::path executable = fs::absolute(*chosen, ec).lexically_normal();
  const fs::path target = executable.parent_path();
  // Both target checks come before the marker is written, so a refused folder gets no file from
  // the build.
  if (IsEditorFolder(target)) {
    RemoveLooseProjectFiles();
    return EndPhase1(BuildOutcome::Failed, GetLangText(375));
  }
  if (auto message = CheckGameTarget(executable)) {
    RemoveLooseProjectFiles();
    return EndPhase1(BuildOutcome::Failed, *message);
  }
  std::string error;
  // A folder that cannot take the marker ends the build here, before the long work of phase 2.
  if (!common::ReplaceFile(target / kMarker, "", &error)) {
    RemoveLooseProjectFiles();
    return EndPhase1(BuildOutcome::Failed, error);
  }
  // Set only once the marker exists; from here on RemoveMarker knows where to find it.
  executable_ = executable;
  // A wait that was broken off can leave the count at 1, and phase 2 would then come on the first
  // tick instead of the second.
  makeGameTicks_ = 0;
  delayEnabled_ = true;
  host_.SetBuildTimer(true);
  outcome_ = BuildOutcome::Waiting;
}

// The media Changed flags stay as they are, since Phase2 clears them only after success; the next
// build therefore packs the same kinds again.
void GameBuilder::EndPhase2Failed(const std::string& error) {
  RemoveMarker();
  RemoveLooseProjectFiles();
  host_.HideBusyPopup();
  host_.SetStatusText("");
  prompter_.ShowError(error);
  p_.EditorBusy = false;
  host_.SetMainWindowEnabled(true);
  host_.SetBusyCursor(false);
  outcome_ = BuildOutcome::Failed;
}

// `stage` is a local object, so each early return discards what was staged. The order matters:
// game.dat comes before the media, because making it fills `alpha`, and the programs follow once
// the data files are in place.
bool GameBuilder::WriteGameFolder(const fs::path& target, std::string& error) {
  const fs::path engine = options_.dataFolder / "engine.dat";
  const fs::path builtInFont = options_.dataFolder / "font.dat";
  const fs::path settingsProgram = options_.dataFolder / "engine.da2";
  std::error_code ec;
  // Tested before the stage is opened, so an incomplete install creates nothing in the target. The
  // settings program is optional and is looked for only when it is copied.
  for (const fs::path& needed : {engine, builtInFont})
    if (!fs::is_regular_file(needed, ec)) return error = MissingFileMessage(platform::FromDiskName(needed)), false;

  const fs::path projectDir = platform::ToDiskName(p_.ProjectDir);
  const BuildStatus status = [this](const std::string& text) { host_.SetStatusText(text); };
  GameFolderStage stage;
  ScratchFolder scratch;
  if (!stage.Open(target / "data", &error)) return false;
  if (scratch.path().empty()) return error = "No temporary folder could be made for the build.", false;

  // Slot 0 counts as having no loading picture.
  if (const int slot = p_.LoadingImage.empty() ? 0 : FindImageByName(p_, p_.LoadingImage)) {
    const std::string& path = p_.Images[slot].path;
    const platform::ResolvedPath file = platform::ResolveStoredPath(path, projectDir);
    const std::string ext = LoadingExtension(path);
    // With a "png" picture, the bmp, tga, jpg and gif ones are marked for deletion, so that the
    // engine cannot pick up one from an earlier build. Nothing is deleted before Commit.
    for (const char* other : kLoadingExtensions)
      if (ext != other) stage.Drop(std::string("loading.") + other);
    if (!file.found) return error = MissingFileMessage(path), false;
    if (!fs::copy_file(file.path, stage.Stage("loading." + ext), ec))
      return error = "Cannot copy " + path + ": " + ec.message(), false;
  }

  status(GetLangText(125));
  host_.SetBusyCursor(true);
  // RenderFontAtlas takes a folder; Stage registers fonts.dat as well, so Commit fails if the file
  // was not made there.
  if (!RenderFontAtlas(p_.Fonts, stage.Stage("fonts.dat").parent_path(), &error, status)) return false;
  if (!fs::copy_file(builtInFont, stage.Stage("font.dat"), ec))
    return error = "Cannot copy " + platform::FromDiskName(builtInFont) + ": " + ec.message(), false;

  status(GetLangText(126));
  const bool protect = p_.gamesetup.protect;
  // An empty password stands for no protection in all the calls below.
  const std::string password = protect ? MakeArchivePassword() : std::string();
  AlphaPngs alpha;
  if (!WriteGameArchive(p_, projectDir, stage.Stage("game.dat"), password, alpha, status, &error)) return false;
  RemoveLooseProjectFiles();

  // The order has to match kMediaArchives, as both are indexed by the same `k`.
  const std::array<std::pair<const mediaspeicher*, bool>, 4> kinds = {{{&p_.Images, p_.ImagesChanged},
                                                                       {&p_.Sounds, p_.SoundsChanged},
                                                                       {&p_.Music, p_.MusicChanged},
                                                                       {&p_.Movies, p_.MoviesChanged}}};
  for (size_t k = 0; k < kinds.size(); ++k) {
    const MediaArchiveKind& kind = kMediaArchives[k];
    const bool missing = !fs::exists(stage.DataFolder() / kind.file, ec);
    // In a second build without protection where only a sound changed, the sounds are packed and
    // the other three kinds skipped, unless their file is missing. Protection packs all four,
    // because the new password has to fit each archive.
    if (p_.GameBuiltBefore && !kinds[k].second && !protect && !missing) continue;
    host_.SetBusyCursor(true);
    // Path is used rather than Stage because it is not yet known whether there will be an archive.
    // Only the images, `k` 0, have alpha pairs.
    MediaPackRequest request{kinds[k].first, k == 0 ? &alpha : nullptr, projectDir, scratch.path(),
                             stage.Path(kind.file), password, kind.statusText};
    bool written = false;
    if (!PackMediaArchive(request, written, status, &error)) return false;
    // A kind with no media left writes nothing, and the archive of an earlier build is deleted
    // instead.
    if (written)
      stage.Put(kind.file);
    else
      stage.Drop(kind.file);
  }
  if (!stage.Commit(&error)) return false;

  // The engine only while no running game of this folder has taken the marker.
  if (fs::exists(target / kMarker, ec)) {
    const platform::ResolvedPath icon = p_.GameIconFile.empty() ? platform::ResolvedPath{}
                                                                : platform::ResolveStoredPath(p_.GameIconFile, projectDir);
    // Has to be read before the copy creates the file. The link itself is examined, so even a
    // dangling link counts as present.
    const bool hadExecutable = fs::exists(fs::symlink_status(executable_, ec));
    if (!ReplaceWithCopy(engine, executable_, true, &error)) return false;
    if (icon.found) SetExeIcon(icon.path, executable_);
    if (fs::is_regular_file(settingsProgram, ec)) {
      const fs::path settings = target / "Settings.exe";
      if (!ReplaceWithCopy(settingsProgram, settings, true, &error)) {
        if (!hadExecutable) fs::remove(executable_, ec);  // made by this build
        return false;
      }
      if (icon.found) SetExeIcon(icon.path, settings);
    }
  }
  // Comes last, because until then a failure has to take away a data folder that this build made.
  stage.Keep();
  return true;
}

// Stops the timer before anything else, so a tick that arrives during the long work does not start
// phase 2 again. The count of 0 sends the next action to phase 1.
void GameBuilder::Phase2() {
  delayEnabled_ = false;
  host_.SetBuildTimer(false);
  makeGameTicks_ = 0;
  p_.EditorBusy = true;
  const fs::path target = executable_.parent_path();
  host_.ShowBusyPopup(GetLangText(124));
  // Recorded before the writing, so a failed build remembers the folder too; the project counts as
  // modified because of it.
  p_.LastGameDir = platform::FromDiskName(target);
  p_.ProjectModified = true;
  host_.SetMainWindowEnabled(false);

  std::string error;
  if (!WriteGameFolder(target, error)) return EndPhase2Failed(error);

  // The skipped kinds were unchanged anyway, so all four flags can be cleared together.
  p_.ImagesChanged = p_.SoundsChanged = p_.MusicChanged = p_.MoviesChanged = false;
  host_.HideBusyPopup();
  host_.SetStatusText(GetLangText(133));
  // Must happen before the test run below, since a game that finds the marker in its folder quits.
  RemoveMarker();
  outcome_ = BuildOutcome::Created;
  const std::string shown = platform::FromDiskName(executable_);
  // A game that does not start only shows its message; the build still counts as created.
  if (prompter_.AskYesNo(GetLangText(134) + " " + shown + " " + GetLangText(135) + "\r\r" + GetLangText(136)) &&
      !options_.startGame(executable_, {"-devmode"}, target, &error))
    prompter_.ShowError(error);
  p_.GameBuiltBefore = true;
  p_.EditorBusy = false;
  host_.SetMainWindowEnabled(true);
  host_.SetBusyCursor(false);
}

// Delivers the ticks at once, without waiting for the host's timer: the first only counts, the
// second runs phase 2, which stops the timer and ends the loop. If phase 1 did not start the
// timer, the loop never runs.
BuildOutcome RunBuild(GameBuilder& builder) {
  builder.projectmakegameExecute();
  while (builder.TimerEnabled()) builder.delayTimer();
  return builder.Outcome();
}

}  // namespace quendrel
