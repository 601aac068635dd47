/*
 * Reads and replaces the one-line script of a single frame, with the target's kind choosing which
 * of three project tables is used. In each switch the character case breaks out to the code below
 * it, so a kind value outside the enum is also handled as a character. Reading indexes the tables
 * directly, while storing goes through Used and Edit and gives up when either finds nothing.
 */
#include "editor/editors/entries/framescriptline.h"

#include "editor/texts/uitexts.h"

namespace quendrel {

const char* FrameLineEditorForm(FrameLineTarget::Kind kind) {
  switch (kind) {
    case FrameLineTarget::Kind::Item: return "itembox";
    case FrameLineTarget::Kind::Object: return "objbox";
    case FrameLineTarget::Kind::Character: break;
  }
  return "charbox";
}

std::string FrameScriptLine(const Project& p, const FrameLineTarget& t) {
  switch (t.kind) {
    case FrameLineTarget::Kind::Item: return p.Items[t.entity].frames(t.state, t.frame).script;
    case FrameLineTarget::Kind::Object: return p.Objects[t.entity].frames(t.state, t.frame).script;
    case FrameLineTarget::Kind::Character: break;
  }
  return p.Characters[t.entity].frames(t.state, t.frame).script;
}

bool StoreFrameScriptLine(Project& p, const FrameLineTarget& t, const std::string& line) {
  switch (t.kind) {
    case FrameLineTarget::Kind::Item: {
      // Used is asked first, so Edit is reached only for an occupied slot. A null pointer at
      // either level ends in false before the script is assigned.
      RItem* item = p.Items.Used(t.entity) ? p.Items.Edit(t.entity) : nullptr;
      ItemFrame* frame = item ? item->frames.Edit(t.state, t.frame) : nullptr;
      if (!frame) return false;
      frame->script = line;
      return true;
    }
    case FrameLineTarget::Kind::Object: {
      Robj* object = p.Objects.Used(t.entity) ? p.Objects.Edit(t.entity) : nullptr;
      Rframe* frame = object ? object->frames.Edit(t.state, t.frame) : nullptr;
      if (!frame) return false;
      frame->script = line;
      return true;
    }
    case FrameLineTarget::Kind::Character: break;
  }
  Rcharacter* c = p.Characters.Used(t.entity) ? p.Characters.Edit(t.entity) : nullptr;
  Rframe* frame = c ? c->frames.Edit(t.state, t.frame) : nullptr;
  if (!frame) return false;
  frame->script = line;
  return true;
}

std::string FrameLineLabel(const std::string& stateText, int frame, const std::string& ownerName) {
  return GetLangText(556) + stateText + "/" + std::to_string(frame) + "  (" + ownerName + ")";
}

}  // namespace quendrel
