// Milliseconds per frame of the room view at 1024 x 768 on a heavy room: a 3072 x 1536
// background, 40 alpha-blended pictures of 300 x 400, 10 additive ones, 20 characters mirrored
// and scaled by depth, and the walkmap overlay over a fully blocked walkmap. Set against the
// same QPainter draws issued directly, measured in the same run (aim: at most 1.3 times as long,
// and under 20 ms a frame).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/common/ratioreporter.h"
#include "editor/editors/room/roomdrawrules.h"
#include "editor/editors/room/roomeditorstate.h"
#include "editor/editors/room/roomimagecache.h"
#include "editor/editors/room/roomopening.h"
#include "editor/editors/room/roomrenderer.h"
#include "editor/model/project.h"
#include "platform/image/jpegcodec.h"
#include "platform/image/pngcodec.h"

namespace {

using namespace quendrel;

constexpr int kWidth = 1024, kHeight = 768;
constexpr int kAlpha = 40, kAdditive = 10, kCharacters = 20;

// Makes a patterned test picture; the seed shifts red and green. With alpha, the values run from
// 40 to 239 (x + y = 199 gives 239, 200 starts again at 40), so no pixel is fully transparent or
// fully opaque and each one needs real blending.
platform::Image Picture(int w, int h, bool alpha, int seed) {
  platform::Image p = platform::MakeImage(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = p.pixel(x, y);
      px[0] = static_cast<std::uint8_t>((x + seed * 37) & 0xFF);
      px[1] = static_cast<std::uint8_t>((y + seed * 11) & 0xFF);
      px[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
      px[3] = alpha ? static_cast<std::uint8_t>(40 + (x + y) % 200) : 255;
    }
  p.hasAlpha = alpha;
  return p;
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// can be read as soon as this returns.
void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Sets up the room that both benchmarks draw. The pictures are encoded to files and registered by
// path, the tables are filled, and OpenRoom comes last because it needs all of them. The cache is
// built on the project, so it must stay declared after it.
struct HeavyRoom {
  HeavyRoom() {
    // The process id keeps two runs at the same time from sharing, and deleting, one folder.
    folder = std::filesystem::temp_directory_path() / ("roomdraw-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    project.GameWidth = kWidth;
    project.GameHeight = kHeight;
    project.WalkmapMode = true;
    std::string bytes;
    platform::EncodeJpeg(Picture(3072, 1536, false, 0), 85, bytes);
    AddImage("background", "background.jpg", bytes);
    platform::EncodePng(Picture(300, 400, true, 1), bytes);
    AddImage("sprite", "sprite.png", bytes);

    Rroom& room = *project.Rooms.Edit(1);
    room.name = "heavy";
    room.width = 3072;
    room.height = 1536;
    room.background = "background";
    room.depthLine1 = 5;
    room.depthLine2 = 40;
    room.zoomFactor = 1;
    room.walkmap.Fill(1);
    // Both objects use the same sprite. Only the second has lighten set, which makes its pictures
    // the additive ones.
    for (int k = 1; k <= 2; ++k) {
      Robj& o = *project.Objects.Edit(k);
      o.name = k == 1 ? "alpha" : "glow";
      o.width = 300;
      o.height = 400;
      o.lighten = k == 2;
      o.frames.Edit(1, 1)->image1 = "sprite";
    }
    // The multipliers scatter the objects while the modulo keeps their top left corners inside the
    // view: i = 10 gives x = 970 % 874 = 96 and y = 610 % 568 = 42. The baselines rise from 1 to
    // 50 with i, so the alpha objects come before the glowing ones, the order the direct draws
    // use.
    for (int i = 0; i < kAlpha + kAdditive; ++i) {
      Rroomobj& o = *room.objects.Edit(i + 1);
      o.name = std::string("o").append(std::to_string(i));
      o.objName = i < kAlpha ? "alpha" : "glow";
      o.x = (i * 97) % (kWidth - 150);
      o.y = (i * 61) % (kHeight - 200);
      o.layer = 1;
      o.baseline = 1 + i % 72;
      o.state = 1;
    }
    Rcharacter& c = *project.Characters.Edit(1);
    c.name = "walker";
    c.startZoom = 100;
    c.width[3] = 300;
    c.height[3] = 400;
    // Size and picture are given for direction 3 only, while the characters below face direction
    // 4, which is drawn as the mirrored picture. The foot point is set for both.
    c.footpoint[3] = c.footpoint[4] = {150, 399};
    c.frames.Edit(3, 1)->image1 = "sprite";
    for (int i = 0; i < kCharacters; ++i) {
      Rroomchar& p = *project.RoomChars.Edit(i + 1);
      p.name = std::string("c").append(std::to_string(i));
      p.charName = "walker";
      p.room = "heavy";
      p.x = (i * 131) % (kWidth - 200);
      // y is the top of the unscaled picture and may be negative. With the foot point at 399, the
      // feet land between 299 and 698, which spreads the characters over different depths and so
      // over different scales.
      p.y = -100 + (i * 29) % 400;
      p.direction = 4;
    }
    state.WalkCellSize = kWidth / 32.0;
    state.FineWalkCellSize = kWidth / 64.0;
    // The direct draws repeat this choice by hand, in the circle around (305, 305) and the label
    // "Blocked (10,10)". Change them together.
    state.WalkCellX = 10;
    state.WalkCellY = 10;
    OpenRoom(project, state, cache, "heavy");
  }
  ~HeavyRoom() { std::filesystem::remove_all(folder); }

  void AddImage(const std::string& name, const std::string& file, const std::string& bytes) {
    Write(folder / file, bytes);
    *project.Images.Edit(project.Images.FirstFree()) = {name, (folder / file).string()};
  }

  std::filesystem::path folder;
  Project project;
  RoomEditorState state;
  RoomImageCache cache{project};
};

// One room serves both benchmarks, so they draw the same cached pictures. It is built on the first
// call, ahead of the timed loops.
HeavyRoom& Room() {
  static HeavyRoom room;
  return room;
}

void BM_Renderer(benchmark::State& s) {
  HeavyRoom& room = Room();
  QImage frame(kWidth, kHeight, QImage::Format_RGB32);
  RoomRenderer renderer(room.project, room.state, room.cache);
  for (auto _ : s) {
    // The painter is made anew each round, so the settings left by one frame do not reach the
    // next, and its end falls within the measured time.
    QPainter painter(&frame);
    renderer.Draw(painter);
  }
}

// The same pictures, quads, fills and lines as the renderer draws for this room, issued to
// QPainter directly with their positions worked out beforehand.
void BM_DirectDraws(benchmark::State& s) {
  HeavyRoom& room = Room();
  const Rroom& r = room.project.Rooms[1];
  const CachedImage& background = room.cache[room.cache.FindCachedImage("background")];
  const CachedImage& sprite = room.cache[room.cache.FindCachedImage("sprite")];
  // Fetched before the loop so that producing the mirrored picture is not timed.
  const QImage& mirrored = sprite.Mirrored();
  std::vector<QPoint> objects;
  for (int i = 1; i <= kAlpha + kAdditive; ++i) objects.emplace_back(r.objects[i].x, r.objects[i].y);
  std::vector<QRectF> characters;
  const Rcharacter& c = room.project.Characters[1];
  for (int i = 1; i <= kCharacters; ++i) {
    const Rroomchar& p = room.project.RoomChars[i];
    // Depth is measured at the feet, in walkmap rows of 32 pixels: p.y = -100 puts the feet at
    // 299, which is row 9.34.
    const double scale = DepthScale(r, c, (399.0 + p.y) / 32);
    // Mirrored, the picture's one tile starts at offset 1, scaled and truncated.
    const double x = std::trunc((1 - scale) * 150) + std::trunc(scale) + p.x;
    // Moves the top down as the picture shrinks so that the feet stay put. At scale 0.5 with p.y =
    // 0 the top is 199 and the height 200, which leaves the feet close to 399.
    const double y = std::trunc((1 - scale) * 399) + p.y;
    characters.emplace_back(x, y, std::trunc(300 * scale), std::trunc(400 * scale));
  }
  QImage frame(kWidth, kHeight, QImage::Format_RGB32);
  QFont font("DejaVu Sans");
  font.setPixelSize(12);
  for (auto _ : s) {
    QPainter painter(&frame);
    painter.setClipRect(0, 0, kWidth, kHeight);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The backdrop is opaque, so Source copies it without the cost of blending. Of the 3072 x 1536
    // background, only the part inside the frame is painted.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, kWidth, kHeight, Qt::black);
    painter.drawImage(0, 0, background.image);
    for (int i = 0; i < kAlpha + kAdditive; ++i) {
      painter.setCompositionMode(i < kAlpha ? QPainter::CompositionMode_SourceOver : QPainter::CompositionMode_Plus);
      painter.drawImage(objects[static_cast<size_t>(i)], sprite.image);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QRectF& target : characters) painter.drawImage(target, mirrored, QRectF(0, 0, 300, 400));
    // One translucent fill for each of the 32 x 24 cells. Each starts one pixel in and is 31 wide,
    // so the cell at 0 covers pixels 1 to 31 and pixel 0 is left for the grid line.
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 24; ++y) painter.fillRect(x * 32 + 1, y * 32 + 1, 31, 31, QColor(68, 85, 187, 153));
    // Grid lines replace what lies below them. Blending has to be switched back on afterwards for
    // the translucent circle and the text.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int x = 0; x < 32; ++x) painter.fillRect(x * 32, 0, 1, kHeight, QColor(34, 34, 34));
    for (int y = 0; y < 24; ++y) painter.fillRect(0, y * 32, kWidth, 1, QColor(34, 34, 34));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QColor(170, 170, 255, 170));
    painter.drawEllipse(QPointF(305, 305), 16, 16);
    painter.setFont(font);
    painter.drawText(QPointF(1, 13), "Blocked (10,10)");
  }
}

// UseRealTime() adds "/real_time" to the reported name, and main looks the results up by that full
// name.
BENCHMARK(BM_Renderer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DirectDraws)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Has to happen before the application object is created, because Qt picks its platform plugin
  // there. A value set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Drawing text needs a running QGuiApplication, even when painting on a QImage.
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchsupport::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The line is printed only if the reporter can supply a ratio for the two names.
  if (const auto r = reporter.Ratio("BM_Renderer/real_time", "BM_DirectDraws/real_time"))
    std::printf("BM_Renderer / BM_DirectDraws = %.2f (aim: at most 1.3; the renderer under 20 ms a frame)\n", *r);
  benchmark::Shutdown();
  return 0;
}
