/*
 * Builds the room, pictures, objects and characters that the room tests work on, and draws them to
 * an image whose pixels can be checked. The constructor sets up room 1, then the Add, Define and
 * Place helpers each take the first free slot of their list, so the order of calls decides the
 * slot numbers. Instances refer to definitions by name, and definitions refer to pictures the same
 * way. Draw renders whatever the project and state hold at that moment; Pixel and Near then check
 * single points of the result.
 */
#include "tests/editor/editors/room/roomscene.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>

#include "editor/editors/room/roomrenderer.h"
#include "platform/image/pngcodec.h"

namespace testsupport {

platform::Image Filled(int width, int height, QColor colour) {
  platform::Image picture = platform::MakeImage(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = picture.pixel(x, y);
      p[0] = static_cast<std::uint8_t>(colour.red());
      p[1] = static_cast<std::uint8_t>(colour.green());
      p[2] = static_cast<std::uint8_t>(colour.blue());
      p[3] = static_cast<std::uint8_t>(colour.alpha());
    }
  // The whole picture has one alpha, so the colour alone decides the flag: 255 leaves it false,
  // 254 sets it.
  picture.hasAlpha = colour.alpha() < 255;
  return picture;
}

RoomScene::RoomScene() {
  project.GameWidth = 640;
  project.GameHeight = 480;
  quendrel::Rroom& r = room();
  r.name = "hall";
  r.width = 640;
  r.height = 480;
  r.depthLine1 = 10;
  r.depthLine2 = 20;
  r.zoomFactor = 3;
  state.RoomReady = true;
  state.EditedRoom = 1;
}

void RoomScene::AddImage(const std::string& name, const platform::Image& picture) {
  std::string png;
  // A failed expectation is recorded but does not stop the helper, so the entry is still made.
  EXPECT_TRUE(platform::EncodePng(picture, png));
  AddFile(name, name + ".png", png);
}

void RoomScene::AddFile(const std::string& name, const std::string& file, const std::string& bytes) {
  EXPECT_TRUE(WriteFileBytes(dir / file, bytes));
  quendrel::MediaEntry& e = *project.Images.Edit(project.Images.FirstFree());
  e.name = name;
  e.path = (dir / file).string();
}

quendrel::Robj& RoomScene::DefineObject(const std::string& name, const std::string& image, int width, int height) {
  quendrel::Robj& o = *project.Objects.Edit(project.Objects.FirstFree());
  o.name = name;
  o.width = static_cast<uint16_t>(width);
  o.height = static_cast<uint16_t>(height);
  o.frames.Edit(1, 1)->image1 = image;
  return o;
}

// Only the definition's name is stored and nothing is looked up, so an instance can be placed
// without its definition.
quendrel::Rroomobj& RoomScene::PlaceObject(const std::string& object, int x, int y, int layer, int baseline) {
  quendrel::Rroomobj& o = *room().objects.Edit(room().objects.FirstFree());
  o.name = object + std::to_string(room().objects.UsedCount() + 1);
  o.objName = object;
  o.x = x;
  o.y = y;
  o.layer = static_cast<uint8_t>(layer);
  o.baseline = baseline;
  o.state = 1;
  return o;
}

quendrel::Rcharacter& RoomScene::DefineCharacter(const std::string& name, const std::string& image, int width,
                                                 int height) {
  quendrel::Rcharacter& c = *project.Characters.Edit(project.Characters.FirstFree());
  c.name = name;
  c.startZoom = 100;
  for (int a : {1, 2, 3, 4, 33}) {
    c.width[a] = static_cast<uint16_t>(width);
    c.height[a] = static_cast<uint16_t>(height);
    // The bottom row inside the box is height - 1: a 40 x 80 character gets the foot point (20,
    // 79).
    c.footpoint[a] = {width / 2, height - 1};
    c.frames.Edit(a, 1)->image1 = image;
  }
  return c;
}

quendrel::Rroomchar& RoomScene::PlaceCharacter(const std::string& character, int x, int y, int direction) {
  quendrel::Rroomchar& c = *project.RoomChars.Edit(project.RoomChars.FirstFree());
  c.name = character + std::to_string(project.RoomChars.UsedCount());
  c.charName = character;
  // Characters are kept in the project, not in the room, so this name is what ties the entry to
  // its room.
  c.room = room().name;
  c.x = x;
  c.y = y;
  c.direction = static_cast<uint8_t>(direction);
  return c;
}

QImage RoomScene::Draw() {
  QImage frame(project.GameWidth, project.GameHeight, QImage::Format_RGB32);
  // Magenta marks the pixels that the renderer leaves unpainted.
  frame.fill(Qt::magenta);
  QPainter painter(&frame);
  quendrel::RoomRenderer(project, state, cache).Draw(painter);
  return frame;
}

QColor Pixel(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return QColor(qRed(p), qGreen(p), qBlue(p));
}

testing::AssertionResult Near(QColor got, QColor want, int tolerance) {
  // The limit is inclusive and alpha is not compared: with tolerance 1, red 100 against 101 passes
  // and 100 against 102 fails.
  if (std::abs(got.red() - want.red()) <= tolerance && std::abs(got.green() - want.green()) <= tolerance &&
      std::abs(got.blue() - want.blue()) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got (" << got.red() << "," << got.green() << "," << got.blue() << "), want ("
                                     << want.red() << "," << want.green() << "," << want.blue() << ")";
}

}  // namespace testsupport
