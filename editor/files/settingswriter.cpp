/*
 * Builds the settings file by appending to one LineWriter from top to bottom. The reader takes
 * lines by position, so the order of the calls in WriteSettingsFile is the format itself: moving,
 * adding or dropping one shifts what follows. Values come first, with the font list among them,
 * then the headed lists of flags, verbs, trees and media. No list is preceded by a count.
 */
#include "editor/files/settingswriter.h"

#include "common/text/numbers.h"
#include "editor/files/projectheader.h"
#include "editor/files/textlines.h"
#include "editor/tree/treefile.h"

namespace quendrel {

namespace {

// The value starts at column key length + 4: with "Taskroom" (8 characters) and " : " it begins at
// column 12. Changing a key's length moves its value.
std::string Key(std::string_view key, std::string_view value) {
  std::string line(key);
  line += " : ";
  line += value;
  return line;
}

std::string Key(std::string_view key, int64_t value) { return Key(key, common::IntToStr(value)); }

char Flag(bool value) { return value ? '1' : '0'; }

void WriteFonts(LineWriter& w, const FontTable& fonts) {
  const int count = UsedFontCount(fonts);
  for (int i = 1; i <= count; ++i) {
    const RFont& f = fonts[i];
    std::string line = f.name;
    // The order of these fields is fixed, and true is -1 here, not 1. A bold font of size 12 with
    // the rest zero gives "name;-1;0;12;0;0;0;0;0".
    for (int64_t v : {int64_t(f.bold ? -1 : 0), int64_t(f.italic ? -1 : 0), int64_t(f.size), int64_t(f.outline),
                      int64_t(f.charset), int64_t(f.shadow), int64_t(f.fill), int64_t(f.fadeTime)}) {
      line += ';';
      line += common::IntToStr(v);
    }
    w.Line(line);
  }
}

void WriteTree(LineWriter& w, const TreeModel& tree) {
  tree.ForEachTopDown([&w](const TreeNode& node, int depth) { w.Line(TreeLine(node, depth)); });
}

void WriteMedia(LineWriter& w, const mediaspeicher& media) {
  // The entry's number is ignored, so the file keeps only the order of the used entries, two lines
  // for each.
  media.ForEachUsed([&w](int, const MediaEntry& e) {
    w.Line(e.name);
    w.Line(e.path);
  });
}

}  // namespace

std::string WriteSettingsFile(const Project& p, const PoolTrees& trees) {
  const GameSettings& g = p.gamesetup;
  const CommandSettings& c = p.commandlist;
  LineWriter w;
  w.Line(kProjectFileHeader);
  w.Line("");
  w.Line(p.LastGameDir);
  // One number stands for the whole resolution: a height of 200 is written instead of the width,
  // so 320 x 200 gives 200 and 640 x 480 gives 640.
  w.Line(Key("Resolution X", p.GameHeight == 200 ? 200 : p.GameWidth));
  WriteFonts(w, p.Fonts);
  w.Line(Key("GameFont", p.GameFontLines[1]));
  // The digit makes these keys one character longer than "GameFont", so their values start at
  // column 13, not 12.
  for (int i = 2; i <= 6; ++i) w.Line(Key("GameFont" + std::to_string(i), p.GameFontLines[i]));
  w.Line(Key("Gameicon", p.GameIconFile));
  w.Line(p.LoadingImage);
  w.Bool(g.CheckBox3);
  w.Line(g.textscenebg);
  w.Line(Key("Startskript", g.startskript));
  w.Line(g.mainscript);
  w.Line(g.anywhereobj);
  w.Line(Key("Screenchange", g.screenchange));
  std::string checks;
  // A flag is known only by its place in this list: textonoff and protect alone give "10000001".
  for (bool v : {g.textonoff, g.itemicon, g.commandtext, g.bedienfeld, g.noanti, g.oben, g.groupitems, g.protect})
    checks += Flag(v);
  w.Line(Key("Checks", checks));
  w.Line(g.Edit3);
  w.Bool(g.CheckBox2);
  w.Line(g.Edit2);
  w.Line(Key("Taskheight", g.Edit1));
  w.Line(Key("Taskroom", g.bedienraum));
  w.Line(Key("Taskpopup", g.bedienpopup));
  // CheckBox1 on, infozeile off, taskhide off and RightClickMode 2 give "10;show;2".
  std::string setup;
  setup += Flag(g.CheckBox1);
  setup += Flag(g.infozeile);
  setup += g.taskhide ? ";hide" : ";show";
  setup += ';';
  setup += common::IntToStr(p.RightClickMode);
  w.Line(Key("Setup", setup));
  w.Bool(p.MouseCursors.useWheel);
  w.Int(g.fadebarmenu);
  w.Int(g.scenefadebar);
  w.Int(g.transany);
  w.Line(Key("Targacolor", g.targacolor));
  w.Line(Key("Bordercolor", g.bordercolor));
  w.Line(Key("Backgroundcolor", g.backgroundcolor));
  w.Line(Key("Textcolor", g.textcolor));
  w.Line(Key("Offtextcolor", common::IntToStr(g.offtextcolor) + ";" + common::IntToStr(g.infotextcolor)));
  // Style and border are stored one higher than in memory, so 0 is written as 1.
  w.Int(int64_t(g.textscene_style) + 1);
  w.Int(int64_t(g.textscene_border) + 1);
  w.Int(g.textscene_bcolor);
  w.Int(g.textscene_area);
  w.Int(g.textscene_selected);
  w.Int(g.Shape1);
  w.Bool(p.MultipleChoice);
  w.Bool(g.CheckBox4);
  w.Bool(g.CheckBox5);
  w.Bool(g.CheckBox6);
  w.Line(g.coinroom);
  w.Int(g.coinfadebar);
  w.Int(g.Image3Top);
  w.Int(g.Image3Left);
  w.Line(Key("Linktext", c.linktext));
  w.Line(Key("Givelink", c.givelink));
  w.Line(Key("Walktext", c.walktext));
  // This heading and those below are written even when nothing follows them, because the next
  // heading is what marks the end of a list.
  w.Line("Booleans :");
  // Nothing separates name and state: "door" gives "door-1" when checked and "door0" when not, so
  // the state has to be split off from the end.
  for (const BoolFlag& f : c.CheckListBox1.Items()) w.Line(f.name + (f.checked ? "-1" : "0"));
  w.Line("Commands :");
  for (int row = VerbGrid::FirstVerbRow; row <= VerbGrid::LastVerbRow; ++row) {
    // Rows without a name are left out, so gaps between verbs are not kept in the file.
    if (c.StringGrid1.Cells(0, row).empty()) continue;
    w.Line(c.StringGrid1.Cells(0, row));
    w.Line(c.StringGrid1.Cells(1, row));
  }
  w.Line("Mediapool :");
  WriteTree(w, trees.media);
  w.Line("Gamepool :");
  WriteTree(w, trees.game);
  w.Line("Images :");
  WriteMedia(w, p.Images);
  w.Line("Sounds :");
  WriteMedia(w, p.Sounds);
  w.Line("Music :");
  WriteMedia(w, p.Music);
  w.Line("Movie :");
  WriteMedia(w, p.Movies);
  return w.Take();
}

}  // namespace quendrel
