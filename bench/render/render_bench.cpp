// Milliseconds per frame of the frame loop at 1024 x 768 on the GL device, for a plain room
// and the heavier screen effects, each as a ratio to one full-screen textured quad measured in
// the same run, beside the number of full-screen draws the frame loop prescribes for it.
// The interface pass (text-scene panel, task bar, 50 screen texts and the console) is set
// against the same canvas calls replayed on the device without the pass: its ratio_to_draws.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/app/gamescreen.h"
#include "engine/render/interfacepass.h"
#include "engine/render/rendertargets.h"

namespace {

using quenplay::World;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The GL device without the flip: what is measured is the drawing of a frame; the copy of
// the back buffer to the window costs the same for every frame and is reported on its own.
class NoFlip final : public platform::GraphicsDevice {
 public:
  explicit NoFlip(platform::GlDevice& gl) : gl_(gl) {}
  platform::TextureId CreateTexture(int w, int h, std::span<const std::uint8_t> rgba) override {
    return gl_.CreateTexture(w, h, rgba);
  }
  void FreeTexture(platform::TextureId t) override { gl_.FreeTexture(t); }
  int MakeRenderTarget(int w, int h) override { return gl_.MakeRenderTarget(w, h); }
  platform::TextureId RenderTargetTexture(int i) const override {
    return gl_.RenderTargetTexture(i);
  }
  void RenderInto(int i, platform::Colour bg, bool clear,
                  const std::function<void()>& draw) override {
    gl_.RenderInto(i, bg, clear, draw);
  }
  void Render(platform::Colour bg, bool clear, const std::function<void()>& draw) override {
    gl_.Render(bg, clear, draw);
  }
  void Flip() override {}
  void DrawTexture(platform::TextureId t, const platform::Quad& q, const platform::QuadColours& c,
                   platform::BlendCode code, const platform::TexCoords& uv) override {
    gl_.DrawTexture(t, q, c, code, uv);
  }
  void FillQuad(const platform::Quad& q, const platform::QuadColours& c,
                platform::BlendCode code) override {
    gl_.FillQuad(q, c, code);
  }
  void FillRect(float l, float t, float w, float h, platform::Colour c,
                platform::BlendCode code) override {
    gl_.FillRect(l, t, w, h, c, code);
  }
  void FrameRect(float l, float t, float w, float h, platform::Colour c,
                 platform::BlendCode code) override {
    gl_.FrameRect(l, t, w, h, c, code);
  }
  void Line(float x1, float y1, float x2, float y2, platform::Colour c1, platform::Colour c2,
            platform::BlendCode code) override {
    gl_.Line(x1, y1, x2, y2, c1, c2, code);
  }
  void PutPixel(int x, int y, platform::Colour c, platform::BlendCode code) override {
    gl_.PutPixel(x, y, c, code);
  }
  void SetClipRect(int l, int t, int r, int b) override { gl_.SetClipRect(l, t, r, b); }
  void SetAntialias(bool on) override { gl_.SetAntialias(on); }
  bool Antialias() const override { return gl_.Antialias(); }

 private:
  platform::GlDevice& gl_;
};

// One game on one hidden screen for the whole run.
struct Game {
  Game() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    world.game.GameWidth = kWidth;
    world.game.GameHeight = kHeight;
    world.game.CellSize = kWidth / 32;
    world.view.FadeState = "voll";
    quenplay::GameScreenOptions options;
    options.hidden = true;
    options.vsync = false;
    screen = quenplay::GameScreen::Open(world, options, clock, &error);
    if (!screen) return;
    const int room = ++world.RoomCount;
    world.view.CurrentRoom = room;
    quenplay::Rroom& r = world.Rooms[room];
    r.name = "hall";
    r.background = "hall";
    r.width = kWidth;
    r.height = kHeight;
    r.depthLine1 = 10;
    r.depthLine2 = 40;
    world.ImageCount = 10;
    Pool(2, "hall", kWidth, kHeight, 0xFF3070A0, false);
    Pool(3, "\"ann", 120, 300, 0xC02080F0, true);
    Pool(4, "lamp", 200, 200, 0x80FFFFFF, true);
    const int def = ++world.CharacterCount;
    world.Characters[def].name = "ann";
    for (int a = 1; a <= quenplay::kAnimations; ++a) {
      world.Characters[def].frames[a][1].image1 = "ann";
      world.Characters[def].width[a] = 120;
      world.Characters[def].height[a] = 300;
      world.Characters[def].footpoint[a] = {60, 300};
    }
    for (int v = 1; v <= 3; ++v) {
      quenplay::Rroomchar& c = world.RoomChars[v];
      c.name = "ann" + std::to_string(v);
      c.charIndex = def;
      c.room = "hall";
      c.x = 200.0F * static_cast<float>(v);
      c.y = 500.0F + 60.0F * static_cast<float>(v);
      c.animation = 1;
    }
    world.RoomCharCount = 3;
    const int obj = ++world.ObjectCount;
    world.Objects[obj].name = "lamp";
    world.Objects[obj].frames[1][1].image1 = "lamp";
    for (int i = 1; i <= 4; ++i) {
      quenplay::Rroomobj& o = r.objects[i];
      o.name = "lamp" + std::to_string(i);
      o.objIndex = obj;
      o.x = 220.0F * static_cast<float>(i);
      o.y = 100;
      o.layer = i % 3;
      o.baseline = 20;
      o.state = 1;
    }
    r.objectCount = 4;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kWidth) * kHeight * 4, 0x90);
    quad = screen->Device().CreateTexture(kWidth, kHeight, rgba);
    device = std::make_unique<NoFlip>(screen->Device());
    frames = std::make_unique<quenplay::FrameLoop>(world, *device, screen->Timer());
    for (int i = 0; i < 20; ++i) DrawQuad();
  }

  // One full-screen textured quad on the back buffer: the unit of the other measurements.
  void DrawQuad() {
    platform::GlDevice& gl = screen->Device();
    gl.Render(0, true, [&] {
      gl.DrawTextureRect(quad, 0, 0, kWidth, kHeight, 0xFFFFFFFF, platform::kBlendAlpha);
    });
  }

  void Pool(int slot, const std::string& name, int w, int h, std::uint32_t colour, bool alpha) {
    quenplay::Rimages& image = world.ImagePool[slot];
    image.name = name;
    image.width = w;
    image.height = h;
    image.hasAlpha = alpha;
    image.cols = (w + 511) / 512;
    image.rows = (h + 511) / 512;
    for (int i = 0; i < image.rows; ++i) {
      for (int j = 0; j < image.cols; ++j) {
        const int tw = std::min(512, w - 512 * j);
        const int th = std::min(512, h - 512 * i);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) *
                                       4);
        for (std::size_t k = 0; k < rgba.size(); k += 4) {
          for (int b = 0; b < 4; ++b)
            rgba[k + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(colour >> (8 * b));
        }
        image.tiles[i * image.cols + j + 1] = screen->Device().CreateTexture(tw, th, rgba);
      }
    }
  }

  platform::SteadyClock clock;
  World world;
  std::string error;
  std::unique_ptr<quenplay::GameScreen> screen;
  std::unique_ptr<NoFlip> device;
  std::unique_ptr<quenplay::FrameLoop> frames;
  platform::TextureId quad = 0;
  double quadCpuMs = 0;  // the reference
};

Game& TheGame() {
  static Game game;
  return game;
}

// Seconds of processor time used by the whole process (the rasteriser's threads included).
double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times `frame` (finished on the device) and reports it beside the reference, which the
// FullScreenQuad benchmark measures (its last run counts). The ratios use processor time, which
// other work on a shared machine disturbs far less than the wall-clock time.
void Measure(benchmark::State& state, const std::function<void()>& frame, double prescribedDraws,
             bool reference = false) {
  Game& game = TheGame();
  if (!game.screen) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  double wall = 0;
  double cpu = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessSeconds();
    frame();
    glFinish();
    cpu += ProcessSeconds() - cpuStart;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ++frames;
  }
  if (frames == 0) return;
  const double ms = wall * 1000.0 / static_cast<double>(frames);
  const double cpuMs = cpu * 1000.0 / static_cast<double>(frames);
  state.counters["ms_per_frame"] = ms;
  state.counters["cpu_ms"] = cpuMs;
  if (reference) game.quadCpuMs = cpuMs;
  if (game.quadCpuMs <= 0) return;
  state.counters["ratio"] = cpuMs / game.quadCpuMs;
  if (prescribedDraws > 0) {
    state.counters["draws"] = prescribedDraws;
    state.counters["ratio_per_draw"] = cpuMs / game.quadCpuMs / prescribedDraws;
  }
}

void FullScreenQuad(benchmark::State& state) {
  Game& game = TheGame();
  Measure(
      state, [&] { game.DrawQuad(); }, 1, true);
}

// The flip alone (the same for every frame; not in the frame figures).
void FlipOnly(benchmark::State& state) {
  Game& game = TheGame();
  Measure(
      state, [&] { game.screen->Device().Flip(); }, 0);
}

// Sets the effect state, warms the chain up, then measures whole frames.
// `everyFrame` stands in for what the logic step sets before each frame.
void Effect(benchmark::State& state, const std::function<void(World&)>& setup, double draws,
            const std::function<void(World&)>& everyFrame = {}) {
  Game& game = TheGame();
  auto frame = [&] {
    if (everyFrame) everyFrame(game.world);
    game.frames->PowertimerTimer();
  };
  if (game.screen) {
    World& w = game.world;
    w.ScreenEffects = quenplay::ScreenEffects{};
    setup(w);
    for (int i = 0; i < 5; ++i) frame();
  }
  Measure(state, frame, draws);
}

// Full-screen draws per frame (the scene targets are 1024 x 1024, a third more than the
// screen; the clearing passes count as one draw each):
//   plain room: the background (the characters and objects are small)
//   bloom: world pass into the scene, the picture, six layers               = 8
//   underwater: world pass, four copies, four band clears, five pictures    = 14
//   heat: world pass, two copies, two band clears, three pictures           = 8
//   motion blur: world pass, the half-size capture (a quarter), the picture,
//     four history layers                                                   = 6.25
void PlainRoom(benchmark::State& state) {
  Effect(
      state, [](World&) {}, 1);
}

void Bloom(benchmark::State& state) {
  Effect(
      state,
      [](World& w) {
        w.ScreenEffects.postProcessing = true;
        w.ScreenEffects.bloom = true;
        w.ScreenEffects.bloomKind = 1;
        w.ScreenEffects.bloomStrength = 17u << 24;
        w.ScreenEffects.bloomLevel = 1.0;
        quenplay::MakeTargetsForEffect(w, TheGame().screen->Device(), "bloom");
      },
      8);
}

void Underwater(benchmark::State& state) {
  Effect(
      state,
      [](World& w) {
        w.ScreenEffects.postProcessing = true;
        w.ScreenEffects.underwater = true;
        w.ScreenEffects.underwaterPhase = 10;
        quenplay::MakeTargetsForEffect(w, TheGame().screen->Device(), "underwater");
      },
      14);
}

void Heat(benchmark::State& state) {
  Effect(
      state,
      [](World& w) {
        w.ScreenEffects.postProcessing = true;
        w.ScreenEffects.heat = true;
        w.ScreenEffects.heatRows = kHeight;
        w.ScreenEffects.heatRowBands.resize(kHeight + 1);
        for (int row = 0; row <= kHeight; ++row) {
          w.ScreenEffects.heatRowBands[static_cast<std::size_t>(row)] =
              static_cast<std::uint8_t>(row / 7 % 3);
        }
        quenplay::MakeTargetsForEffect(w, TheGame().screen->Device(), "heat");
      },
      8);
}

void MotionBlur(benchmark::State& state) {
  Effect(
      state,
      [](World& w) {
        quenplay::ScreenEffects& fx = w.ScreenEffects;
        fx.postProcessing = true;
        fx.motionBlur = true;
        fx.motionAlpha = 30u << 24;
        fx.motionSlot = 1;
        fx.motionCount = 150;
        quenplay::MakeTargetsForEffect(w, TheGame().screen->Device(), "motionblur");
      },
      6.25, [](World& w) { w.ScreenEffects.motionCapture = true; });  // the logic step's every step
}

// Records the canvas calls of a pass once, to replay them on the device alone.
class CallRecorder final : public platform::GraphicsDevice {
 public:
  using Call = std::function<void(platform::Canvas&)>;
  explicit CallRecorder(platform::GraphicsDevice& device) : device_(device) {}
  platform::TextureId CreateTexture(int w, int h, std::span<const std::uint8_t> rgba) override {
    return device_.CreateTexture(w, h, rgba);
  }
  void FreeTexture(platform::TextureId t) override { device_.FreeTexture(t); }
  int MakeRenderTarget(int w, int h) override { return device_.MakeRenderTarget(w, h); }
  platform::TextureId RenderTargetTexture(int i) const override {
    return device_.RenderTargetTexture(i);
  }
  void RenderInto(int, platform::Colour, bool, const std::function<void()>& draw) override {
    draw();
  }
  void Render(platform::Colour, bool, const std::function<void()>& draw) override { draw(); }
  void Flip() override {}
  void DrawTexture(platform::TextureId t, const platform::Quad& q, const platform::QuadColours& c,
                   platform::BlendCode code, const platform::TexCoords& uv) override {
    calls.push_back([=](platform::Canvas& to) { to.DrawTexture(t, q, c, code, uv); });
  }
  void FillQuad(const platform::Quad& q, const platform::QuadColours& c,
                platform::BlendCode code) override {
    calls.push_back([=](platform::Canvas& to) { to.FillQuad(q, c, code); });
  }
  void FillRect(float l, float t, float w, float h, platform::Colour c,
                platform::BlendCode code) override {
    calls.push_back([=](platform::Canvas& to) { to.FillRect(l, t, w, h, c, code); });
  }
  void FrameRect(float l, float t, float w, float h, platform::Colour c,
                 platform::BlendCode code) override {
    calls.push_back([=](platform::Canvas& to) { to.FrameRect(l, t, w, h, c, code); });
  }
  void Line(float x1, float y1, float x2, float y2, platform::Colour c1, platform::Colour c2,
            platform::BlendCode code) override {
    calls.push_back([=](platform::Canvas& to) { to.Line(x1, y1, x2, y2, c1, c2, code); });
  }
  void PutPixel(int x, int y, platform::Colour c, platform::BlendCode code) override {
    calls.push_back([=](platform::Canvas& to) { to.PutPixel(x, y, c, code); });
  }
  void SetClipRect(int l, int t, int r, int b) override {
    calls.push_back([=](platform::Canvas& to) { to.SetClipRect(l, t, r, b); });
  }
  void SetAntialias(bool on) override { device_.SetAntialias(on); }
  bool Antialias() const override { return device_.Antialias(); }

  std::vector<Call> calls;

 private:
  platform::GraphicsDevice& device_;
};

// What the interface pass draws over the room: a text scene offering nine rows, the task bar
// with its picture and four objects, 50 screen texts and the open console with 15 lines.
struct InterfaceScene {
  InterfaceScene() {
    Game& game = TheGame();
    if (!game.screen) return;
    World& w = game.world;
    platform::GlDevice& gl = game.screen->Device();
    const std::vector<std::uint8_t> page(256 * 256 * 4, 0xFF);
    for (const int n : {1, quenplay::kBuiltInFont}) {
      quenplay::BitmapFont& f = w.Fonts[n];
      f.pages = 1;
      f.cellWidth = 16;
      f.cellHeight = 16;
      f.cols = 16;
      f.rows = 16;
      for (int c = 32; c <= 255; ++c) f.advance[c] = 9;
      f.pageImages[1] = gl.CreateTexture(256, 256, page);
    }
    w.FontCount = 1;
    w.BuiltInFontLineHeight = 14;
    w.TextMode.active = true;
    w.TextMode.state = 2;
    w.TextMode.shownCount = 9;
    w.TextMode.hoverRow = 4;
    for (int i = 1; i <= 9; ++i) w.TextRows[i] = std::to_string(i) + "What about the key, then?";
    w.game.TextsceneStyle = {1, 1, 0xFF, 0x202020, 0x606000, 0xFFFFFF};
    w.view.PanelFade = {true, 10, 10, 0xC0000000, 0xC0};
    const int bar = ++w.RoomCount;
    w.Rooms[bar].name = "bar";
    w.Rooms[bar].background = "barpic";
    game.Pool(5, "\"barpic", kWidth, 80, 0xFF404040, false);
    for (int i = 1; i <= 4; ++i) {
      quenplay::Rroomobj& o = w.Rooms[bar].objects[i];
      o.name = "tool" + std::to_string(i);
      o.objIndex = 1;
      o.x = 100.0F * static_cast<float>(i);
      o.y = 10;
      o.state = 1;
    }
    w.Rooms[bar].objectCount = 4;
    w.view.TaskbarRoom = bar;
    w.game.TaskbarOn = true;
    w.view.TaskbarPos = 80;
    for (int i = 1; i <= 50; ++i) {
      quenplay::RTextline& t = w.TextLines[i];
      t.shown = "Screen text number " + std::to_string(i);
      t.active = true;
      t.alpha = 255;
      t.x = static_cast<float>(20 * (i % 5));
      t.y = static_cast<float>(14 * i);
    }
    w.Console.open = true;
    for (int i = 0; i < 15; ++i) w.Console.log.push_back("setnum(counter; " + std::to_string(i) + ")");
    w.Console.input = "room hall";
    w.pointer.PointerShown = false;
    pass = std::make_unique<quenplay::GameInterfacePass>();
    CallRecorder recorder(*game.device);
    quenplay::RenderContext context(w, recorder);
    pass->Draw(context);
    calls = std::move(recorder.calls);
  }

  std::unique_ptr<quenplay::GameInterfacePass> pass;
  std::vector<CallRecorder::Call> calls;
  double drawsCpuMs = 0;  // the replayed calls alone, measured first
};

InterfaceScene& TheInterface() {
  static InterfaceScene scene;
  return scene;
}

// The interface pass's canvas calls replayed on the device: what the pass prescribes.
void InterfaceDraws(benchmark::State& state) {
  Game& game = TheGame();
  InterfaceScene& scene = TheInterface();
  if (!game.screen) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  platform::GlDevice& gl = game.screen->Device();
  Measure(
      state,
      [&] {
        gl.Render(0, true, [&] {
          for (const CallRecorder::Call& call : scene.calls) call(gl);
        });
      },
      0);
  if (state.counters.count("cpu_ms") != 0) scene.drawsCpuMs = state.counters["cpu_ms"];
  state.counters["calls"] = static_cast<double>(scene.calls.size());
}

void InterfacePass(benchmark::State& state) {
  Game& game = TheGame();
  InterfaceScene& scene = TheInterface();
  if (!game.screen) {
    state.SkipWithError(game.error.c_str());
    return;
  }
  platform::GlDevice& gl = game.screen->Device();
  quenplay::RenderContext context(game.world, gl);
  Measure(
      state, [&] { gl.Render(0, true, [&] { scene.pass->Draw(context); }); }, 0);
  if (scene.drawsCpuMs > 0 && state.counters.count("cpu_ms") != 0) {
    state.counters["ratio_to_draws"] = state.counters["cpu_ms"] / scene.drawsCpuMs;
  }
}

BENCHMARK(FullScreenQuad)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(FlipOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(PlainRoom)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Bloom)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Underwater)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(Heat)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(MotionBlur)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(InterfaceDraws)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(InterfacePass)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
