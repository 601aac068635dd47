#pragma once
// The object and character panels below the room view: what they show of the selected instance
// and what their controls write. Each write marks the project modified first and then changes
// the field only when RoomSelection names an instance of the panel's kind and the value lies in
// the field's range (state 0..10, layer 0..2, direction 1..4).
#include <optional>
#include <string>

#include "editor/model/project.h"

namespace quendrel {

struct RoomEditorState;

struct ObjectPanelValues {
  std::string name;
  std::string definition;  // objName
  bool locked = false;
  int state = 0;  // 0..10
  int layer = 0;  // 0 back, 1 middle, 2 front
};

struct CharacterPanelValues {
  std::string name;
  std::string definition;  // charName
  bool locked = false;
  bool unmovable = false;  // the opposite of `movable`
  int direction = 1;       // 1 front, 2 back, 3 right, 4 left
};

// The selected object (character) of the edited room; nothing when the selection is another kind.
std::optional<ObjectPanelValues> SelectedObjectPanel(const Project& project, const RoomEditorState& state);
std::optional<CharacterPanelValues> SelectedCharacterPanel(const Project& project, const RoomEditorState& state);

enum class ObjectField { State, Layer, Locked };
enum class CharacterField { Locked, Unmovable, Direction };

void SetObjectField(Project& project, const RoomEditorState& state, ObjectField field, int value);
void SetCharacterField(Project& project, const RoomEditorState& state, CharacterField field, int value);

// The script id of the selection's "Edit Script" button ("6" + slot + room, "7" + entry); empty
// when the selection is not an instance of that panel's kind.
std::string SelectedObjectScriptId(const Project& project, const RoomEditorState& state);
std::string SelectedCharacterScriptId(const Project& project, const RoomEditorState& state);

}  // namespace quendrel
