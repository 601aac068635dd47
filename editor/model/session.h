#pragma once
// Editor-session state declared beside the project variables: the request mailboxes through
// which windows are told what to show, the recent-scripts list of the script window, the
// default-name counters of the two pools and the room editing modes. None of it is saved with
// a project; the project reset touches only the mailboxes and the recent scripts.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/model/slots.h"

namespace quendrel {

// A request mailbox: a short text of at most 255 characters (a longer text is cut). Empty means
// nothing to do, "free" means show nothing and reset, any other text names what to show.
class Mailbox {
public:
  static constexpr size_t MaxLength = 255;
  Mailbox() = default;
  Mailbox(std::string_view text) { *this = text; }
  Mailbox& operator=(std::string_view text) {
    text_.assign(text.substr(0, MaxLength));
    return *this;
  }
  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  void clear() { text_.clear(); }
  bool operator==(std::string_view other) const { return text_ == other; }

private:
  std::string text_;
};

struct RecentScript {
  std::string id;       // a ScriptId, or empty
  std::string title;
  std::string topLine;  // decimal first visible line, "0" when new
};

struct EditorSession {
  Mailbox PreviewRequest;
  Mailbox ItemRequest;
  Mailbox ObjectRequest;
  Mailbox CharacterRequest;
  Mailbox ScriptRequest;
  Mailbox RoomRequest;
  Mailbox ActionNameReply;

  Array1<RecentScript, 5> RecentScripts;  // entry 1 the most recent

  // Default-name counters: 1 at program start, never reset, not saved.
  uint16_t ScriptCounter = 1;
  uint16_t ItemCounter = 1;
  uint16_t CharacterCounter = 1;
  uint16_t ObjectCounter = 1;
  uint16_t RoomCounter = 1;
  uint16_t GameFolderCounter = 1;
  uint16_t MediaFolderCounter = 1;

  // Category (root index) of the node being dragged from the game pool or the media pool; the
  // windows that take drops from the trees read it.
  uint8_t DragCategory = 0;

  // Room editing modes; at most one is true.
  bool WalkmapMode = false;
  bool DepthMode = false;
  bool ItemFieldMode = false;
  bool FxShapeMode = false;
};

}  // namespace quendrel
