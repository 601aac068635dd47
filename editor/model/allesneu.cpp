/*
 * Brings an open project back to its empty starting state in place. Control runs from the windows
 * to the model and back: windows showing project data are closed first, then word lists,
 * languages, settings and entity tables are emptied, and at the end the listener rebuilds the
 * trees and the status bar from the emptied project. The shorter overload only supplies the
 * default project name.
 */
#include "editor/model/allesneu.h"

#include "editor/texts/uitexts.h"

namespace quendrel {

namespace {

void CloseProjectWindows(Project& p, ResetListener& windows) {
  if (windows.IsOpen(ProjectWindow::Cursor)) {
    windows.Close(ProjectWindow::Cursor);
    p.ReopenCursorWindow = true;
  }
  // GameWidth is still the old project's here, because the reset to 640 comes later. An 800-pixel
  // project gets its room window closed, a 640-pixel one keeps it open.
  if (windows.IsOpen(ProjectWindow::Room) && p.GameWidth != 640) {
    windows.Close(ProjectWindow::Room);
    p.ReopenRoomWindow = true;
  }
  if (windows.IsOpen(ProjectWindow::Script)) {
    windows.Close(ProjectWindow::Script);
    p.ReopenScriptWindow = true;
  }
}

void ResetCompletionLists(CompletionListSet& lists) {
  // Lists 1, 3, 4, 17 and 18 hold fixed words and stay untouched. The loop covers 5 to 16, which
  // includes the event list, so that one is refilled, and the seeds go in after the clearing.
  lists[kVerbWords].Clear();
  for (int n = kLanguageWords; n <= kRoomObjectWords; ++n) lists[n].Clear();
  lists.FillEventWords();
  lists[kLanguageWords].Add("origin");
  lists[kRoomWords].Add("last");
  lists[kCharInstanceWords].Add("self");
}

void ResetLanguages(LanguageTable& languages) {
  // Unnamed translation slots are invisible; emptying them too drops any text they still hold.
  for (int s = 0; s <= LanguageTable::Translations; ++s) {
    languages[s].ClearLists();
    if (s > 0) languages[s].name.clear();
  }
}

}  // namespace

void allesneu(Project& p, std::string_view newProjectName, ResetListener* listener) {
  // A listener with the do-nothing defaults takes the place of a null pointer, so the calls below
  // need no test.
  ResetListener none;
  ResetListener& windows = listener ? *listener : none;

  p.GameBuiltBefore = false;
  for (Mailbox* box : {&p.PreviewRequest, &p.ItemRequest, &p.ObjectRequest, &p.CharacterRequest,
                       &p.ScriptRequest, &p.RoomRequest})
    *box = "free";
  p.RecentScripts.Fill(RecentScript{});

  CloseProjectWindows(p, windows);

  p.commandlist.linktext = "mit";
  p.commandlist.CheckListBox1.Clear();
  p.commandlist.StringGrid1.Clear();

  p.LoadingImage.clear();
  p.gamesetup.loadinggfx.clear();

  ResetCompletionLists(p.CompletionLists);
  ResetLanguages(p.Languages);
  windows.ResetLanguageTool();

  // This name survives ResetGameSettings below, which carries projectname over.
  p.gamesetup.projectname = std::string(newProjectName);
  p.ProjectDir.clear();
  p.GameFontLines.Fill(std::string());

  p.Fonts.Clear();
  windows.ResetFontWindow();

  ResetGameSettings(p.gamesetup);
  p.GameWidth = 640;
  p.GameHeight = 480;
  p.GameRows = 24;
  p.SilentDelete = false;
  p.InfoLine = true;

  // Freeing every script and emptying every name: each table returns to its fresh state, which
  // also releases the storage of frames, walkmaps and room objects.
  p.Cutscenes.Clear();
  p.RoomChars.Clear();
  p.Rooms.Clear();
  p.Items.Clear();
  p.Characters.Clear();
  p.Objects.Clear();

  p.MouseCursors = Rmouse{};

  p.Images.Clear();
  p.Sounds.Clear();
  p.Music.Clear();
  p.Movies.Clear();

  windows.RebuildTrees();
  windows.RefreshStatusBar();
}

void allesneu(Project& p, ResetListener* listener) { allesneu(p, GetLangText(100), listener); }

}  // namespace quendrel
