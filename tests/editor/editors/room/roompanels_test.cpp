/*
 * The property panels are tested as plain data, without widgets. Setters find the instance through
 * RoomSelection and write to it if the selection is of their kind, and the panel views and script
 * ids read back through the same key. The effect shape panel is computed from a room and a shape
 * index alone.
 */
#include "editor/editors/room/roompanels.h"

#include <gtest/gtest.h>

#include "editor/editors/room/fxshapepanel.h"
#include "editor/editors/room/roomeditorstate.h"
#include "tests/editor/editors/room/roomscene.h"

namespace {

using quendrel::CharacterField;
using quendrel::ObjectField;
using testsupport::RoomScene;

TEST(RoomPanels, FieldsWriteTheSelectedInstanceOfTheirKind) {
  RoomScene s;
  s.DefineObject("box", "", 10, 10);
  quendrel::Rroomobj& o = s.PlaceObject("box", 0, 0, 0);
  quendrel::Rroomchar& c = s.PlaceCharacter("hero", 0, 0, 1);
  c.movable = true;

  s.state.RoomSelection = "obj1";
  // The rows run in sequence on one object, so the expected columns carry over. State 11 and layer
  // 3 are refused and the old value stays. The last row shows that a locked object still accepts a
  // new state.
  const struct {
    ObjectField field;
    int value;
    int state, layer;
    bool locked;
  } objectCases[] = {
      {ObjectField::State, 7, 7, 0, false}, {ObjectField::State, 11, 7, 0, false}, {ObjectField::Layer, 2, 7, 2, false},
      {ObjectField::Layer, 3, 7, 2, false}, {ObjectField::Locked, 1, 7, 2, true},  {ObjectField::State, 0, 0, 2, true},
  };
  for (const auto& t : objectCases) {
    quendrel::SetObjectField(s.project, s.state, t.field, t.value);
    EXPECT_EQ(o.state, t.state);
    EXPECT_EQ(o.layer, t.layer);
    EXPECT_EQ(o.locked, t.locked);
  }
  EXPECT_EQ(quendrel::SelectedObjectScriptId(s.project, s.state), "6001hall");
  EXPECT_EQ(quendrel::SelectedCharacterScriptId(s.project, s.state), "");
  // A character field with an object selected writes nothing, yet marks the project.
  s.project.ProjectModified = false;
  quendrel::SetCharacterField(s.project, s.state, CharacterField::Direction, 3);
  EXPECT_EQ(c.direction, 1);
  EXPECT_TRUE(s.project.ProjectModified);

  s.state.RoomSelection = "chr1";
  quendrel::SetCharacterField(s.project, s.state, CharacterField::Direction, 4);
  // Direction 5 is out of range and is dropped, so the 4 written just before remains.
  quendrel::SetCharacterField(s.project, s.state, CharacterField::Direction, 5);
  // The panel's flag is the inverse of the stored one: writing 1 here clears movable.
  quendrel::SetCharacterField(s.project, s.state, CharacterField::Unmovable, 1);
  quendrel::SetCharacterField(s.project, s.state, CharacterField::Locked, 1);
  EXPECT_EQ(c.direction, 4);
  EXPECT_FALSE(c.movable);
  EXPECT_TRUE(c.locked);
  const auto shown = quendrel::SelectedCharacterPanel(s.project, s.state);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->name, c.name);
  EXPECT_EQ(shown->definition, "hero");
  EXPECT_TRUE(shown->unmovable);
  EXPECT_EQ(shown->direction, 4);
  // A view for the other kind of selection comes back empty, so callers have to test it before
  // use.
  EXPECT_FALSE(quendrel::SelectedObjectPanel(s.project, s.state));
  EXPECT_EQ(quendrel::SelectedCharacterScriptId(s.project, s.state), "7001");
}

TEST(RoomPanels, TheEffectShapePanelShowsMirrorsOnly) {
  quendrel::Rroom room;
  quendrel::Rfxshape& shape = room.fxShapes[1];
  shape.strength = 90;
  shape.offsetX = -41;
  shape.offsetY = 30;
  // Style 0 shows the mirror part but neither the preview nor the room-relative option; style 1
  // shows them all. Room-relative moves the reflection's left edge from -2 to 18, a shift of 20,
  // which is offsetX 41 halved with the remainder dropped.
  const struct {
    bool active;
    int style;
    bool relative;
    bool mirror, relativeEnabled, preview;
    int left, top;
  } cases[] = {
      {false, 1, false, false, false, false, 0, 0}, {true, 0, true, true, false, false, 0, 0},
      {true, 1, false, true, true, true, -2, 39},   {true, 1, true, true, true, true, 18, 39},
      {true, 2, false, false, false, false, 0, 0},
  };
  for (const auto& c : cases) {
    shape.active = c.active;
    shape.style = c.style;
    shape.roomRelative = c.relative;
    const quendrel::FxShapePanelView v = quendrel::ViewFxShape(room, 1);
    EXPECT_EQ(v.active, c.active);
    EXPECT_EQ(v.style, c.style);
    EXPECT_EQ(v.showsMirror, c.mirror) << c.style;
    EXPECT_EQ(v.roomRelativeEnabled, c.relativeEnabled);
    EXPECT_EQ(v.preview, c.preview);
    EXPECT_EQ(v.reflectionLeft, c.left);
    EXPECT_EQ(v.reflectionTop, c.top);
    // The stored strength stays 90 throughout, but the view reports 0 when the mirror part is
    // hidden.
    EXPECT_EQ(v.strength, c.mirror ? 90 : 0);
  }
}

}  // namespace
