/*
 * Walks the project's tables in a fixed order and hands each script to a callback by reference.
 * Frame scripts are single strings, so they are first gathered into one list, which is visited
 * last. The exports that drop repeated names depend on this order, because the first occurrence
 * wins.
 */
#include "editor/languages/projectscripts.h"

namespace quendrel {
namespace {

// Rows of the walkmap that carry cell scripts in the project files.
constexpr int kScriptRows = 96;

template <class Grid>
void AddFrameScripts(const Grid& frames, Lines& out) {
  // A grid without storage is skipped before it is indexed. Rows and columns count from 1.
  if (!frames.Allocated()) return;
  for (int state = 1; state <= Grid::RowCount; ++state)
    for (int frame = 1; frame <= Grid::ColCount; ++frame)
      if (const std::string& s = frames(state, frame).script; !s.empty()) out.push_back(s);
}

}  // namespace

Lines FrameScripts(const Project& p) {
  Lines out;
  p.Items.ForEachUsed([&](int, const RItem& item) { AddFrameScripts(item.frames, out); });
  p.Objects.ForEachUsed([&](int, const Robj& obj) { AddFrameScripts(obj.frames, out); });
  p.Characters.ForEachUsed([&](int, const Rcharacter& c) { AddFrameScripts(c.frames, out); });
  return out;
}

void ForEachProjectScript(const Project& p, const std::function<void(const Lines&)>& visit) {
  p.Cutscenes.ForEachUsed([&](int, const Rcutscene& c) { visit(c.script); });
  p.RoomChars.ForEachUsed([&](int, const Rroomchar& c) { visit(c.script); });
  p.Items.ForEachUsed([&](int, const RItem& item) { visit(item.script); });
  p.Rooms.ForEachUsed([&](int, const Rroom& room) { visit(room.script); });
  // Rooms are walked again for each kind of script. With two rooms the order is script 1, script
  // 2, objects 1, objects 2; merging the loops would change it.
  p.Rooms.ForEachUsed([&](int, const Rroom& room) {
    room.objects.ForEachUsed([&](int, const Rroomobj& obj) { visit(obj.script); });
  });
  p.Rooms.ForEachUsed([&](int, const Rroom& room) {
    room.walkmap.ForEachScript([&](int, int y, const Lines& script) {
      if (y <= kScriptRows) visit(script);
    });
  });
  // The list lives only until this function returns, so a visitor must not keep a reference to it.
  const Lines frames = FrameScripts(p);
  if (!frames.empty()) visit(frames);
}

}  // namespace quendrel
