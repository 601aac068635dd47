/*
 * Runs one game from the instance lock to shutdown, and provides the hooks through which the
 * session opens and closes the screen, the sound and the frame timer. Run takes the lock, lets the
 * session start up, wires the handlers and then loops: pending SDL events first, then the frame
 * timer's idle work. Events reach input_ as virtual keys, CP-1252 characters and mouse positions
 * in game pixels. The loop ends when the timer is stopped or the game is ending, and Run then
 * shuts the session down.
 */
#include "engine/app/gameapp.h"

#include <cstdio>
#include <utility>

#include "common/text/cp1252.h"
#include "engine/app/displaymode.h"
#include "engine/app/gamewiring.h"
#include "engine/app/splash.h"
#include "engine/app/virtualkeys.h"
#include "engine/startup/gamefolder.h"
#include "platform/audio/openaldevice.h"

namespace quenplay {

namespace {

constexpr int kConsoleKey = 220;

ShiftState Shift(Uint16 mod) {
  return ShiftState{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

// SDL's mouse events carry no modifier keys, so the state is asked for when the event is handled.
ShiftState CurrentShift() { return Shift(static_cast<Uint16>(SDL_GetModState())); }

bool Button(Uint8 button, MouseButton& out) {
  switch (button) {
    case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
    default: return false;
  }
}

// The characters a key types besides text input: Backspace, Enter and Esc, whose codes are their
// virtual-key codes.
char TypedControl(SDL_Scancode scancode) {
  const int key = VirtualKeyFromScancode(scancode);
  return key == 8 || key == 13 || key == 27 ? static_cast<char>(key) : 0;
}

}  // namespace

GameApp::GameApp(GameAppOptions options)
    : options_(std::move(options)),
      world_(std::make_unique<World>()),
      session_(*world_),
      clock_(options_.clock != nullptr ? options_.clock : &steadyClock_) {}

GameApp::~GameApp() {
  splash_.reset();
  // Covers an app destroyed with its session still running; the hooks need this object's members,
  // which are still alive here.
  if (session_.Running()) session_.QuitAtOnce(*this);
  if (events_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

int GameApp::Run() {
  // The lock comes before any window, so a second start shows nothing.
  const std::filesystem::path lockFolder =
      options_.lockFolder.empty() ? platform::RuntimeFolder() : options_.lockFolder;
  std::string error;
  switch (lock_.Acquire(kInstanceLockName, lockFolder, &error)) {
    case platform::InstanceLock::Result::Acquired: break;
    case platform::InstanceLock::Result::AlreadyRunning: return kExitAlreadyRunning;
    case platform::InstanceLock::Result::Failed:
      // A lock that cannot be made is reported but does not keep the game from starting; a lock
      // held by another game does.
      std::fprintf(stderr, "%s\n", error.c_str());
      break;
  }
  events_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  splash_ = Splash::Show(FindSplashPicture(options_.request.gameFolder), options_.hidden);

  if (!session_.Startup(options_.request, *this)) {
    splash_.reset();
    lock_.Release();
    return kExitStartupFailed;
  }
  splash_.reset();
  // screen_ is used unchecked from here on, so a successful Startup must have called OpenScreen.
  screen_->Frames().SetImageCache(session_.images());
  if (options_.wire) {
    options_.wire(*this);
  } else {
    WireGame(*this);
  }

  while (timerOn_ && !Ending()) {
    PumpEvents();
    // An event may have ended the game; without this test one more pass would run.
    if (Ending()) break;
    screen_->Timer().Idle([this] {
      if (frame_) {
        frame_();
      } else {
        screen_->Frames().PowertimerTimer();
      }
    });
    ++frames_;
    // A limit of 3 ends the loop after the third pass; 0 means no limit.
    if (options_.frameLimit > 0 && frames_ >= options_.frameLimit) closing_ = true;
  }
  if (quitNow_) {
    session_.QuitAtOnce(*this);
  } else {
    session_.Shutdown(*this);
  }
  // The handlers stay set during the shutdown, which may still run script commands. They are
  // dropped before kept_ is emptied, so that none is left referring to something released there.
  input_ = nullptr;
  frame_ = nullptr;
  logicStep_ = nullptr;
  script_ = nullptr;
  kept_.clear();
  lock_.Release();
  return kExitOk;
}

void GameApp::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void GameApp::ToClient(int& x, int& y) const {
  const platform::GlDevice& device = screen_->Device();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(device.Window(), &width, &height);
  // In a window 1920 wide with a device 640 wide, x 960 becomes 960 * 640 / 1920 = 320. A window
  // size of 0 is skipped, as it would be the divisor.
  if (width > 0 && width != device.Width()) x = x * device.Width() / width;
  if (height > 0 && height != device.Height()) y = y * device.Height() / height;
}

void GameApp::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Close();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE && screen_ &&
          event.window.windowID == SDL_GetWindowID(Window())) {
        Close();
      }
      return;
    default:
      break;
  }
  // Quitting is handled above at any time, but input is dropped until a handler is set and the
  // screen is open.
  if (input_ == nullptr || !screen_) return;
  switch (event.type) {
    case SDL_KEYDOWN: {
      const int key = VirtualKeyFromScancode(event.key.keysym.scancode);
      // The console key types no character into the console it opens or closes.
      dropConsoleText_ = key == kConsoleKey && world_->menu.DevMode;
      if (key != 0) input_->FormKeyDown(key, Shift(event.key.keysym.mod));
      if (const char typed = TypedControl(event.key.keysym.scancode)) input_->FormKeyPress(typed);
      break;
    }
    case SDL_KEYUP:
      if (const int key = VirtualKeyFromScancode(event.key.keysym.scancode)) {
        input_->Edit1KeyUp(key, Shift(event.key.keysym.mod));
      }
      break;
    case SDL_TEXTINPUT:
      // The mark is cleared as it is read, so it swallows one text event at most.
      if (std::exchange(dropConsoleText_, false)) break;
      // An é arrives as two UTF-8 bytes and gives one key press with the byte 0xE9; zero bytes are
      // skipped.
      for (char c : common::Utf8ToCp1252(event.text.text, '\0')) {
        if (c != '\0') input_->FormKeyPress(c);
      }
      break;
    case SDL_MOUSEMOTION: {
      int x = event.motion.x;
      int y = event.motion.y;
      ToClient(x, y);
      input_->FormMouseMove(CurrentShift(), x, y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      MouseButton button;
      if (!Button(event.button.button, button)) break;
      int x = event.button.x;
      int y = event.button.y;
      ToClient(x, y);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input_->FormMouseDown(button, CurrentShift(), x, y);
      } else {
        input_->FormMouseUp(button, CurrentShift(), x, y);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      int delta = event.wheel.y;
      // Flipped scrolling reports the opposite sign, so it is turned back. An event then gives one
      // call whatever its size: 3 counts like 1.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      if (delta > 0) input_->FormMouseWheelUp();
      if (delta < 0) input_->FormMouseWheelDown();
      break;
    }
    default:
      break;
  }
}

// The namespace is needed: the plain name would find this method, which would call itself.
DisplayMode GameApp::GetDisplayMode() { return quenplay::GetDisplayMode(); }

platform::GraphicsDevice* GameApp::OpenScreen(const ScreenRequest& request, std::string& error) {
  // The screen's device is at the back-buffer size start-up asks for; full screen is the
  // display switched to that size below, not a window over the desktop.
  GameScreenOptions options;
  options.title = common::Cp1252ToUtf8(request.title);
  options.vsync = request.vsync;
  options.hidden = options_.hidden;
  screen_ = GameScreen::Open(*world_, options, *clock_, &error);
  if (!screen_) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  platform::GlDevice& device = screen_->Device();
  if (request.fullscreen) {
    // Without a mode of the game's size the game fills the desktop, scaled.
    if (!SetDisplayMode(device.Window(), request.width, request.height, request.bits,
                        request.refresh)) {
      SDL_SetWindowFullscreen(device.Window(), SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    if (splash_) splash_->Centre();
  }
  screen_->Frames().SetLogicStep([this] { LogicStep(); });
  // The game draws its own pointer.
  SDL_ShowCursor(SDL_DISABLE);
  // Typed characters arrive as SDL_TEXTINPUT events, which SDL sends while text input is on.
  SDL_StartTextInput();
  return &device;
}

void GameApp::MakeRenderTargets() { screen_->MakeStartupTargets(); }

platform::AudioDevice& GameApp::OpenSound(bool reverb) {
  platform::AudioDeviceOptions options;
  options.reverb = reverb;
  audio_ = platform::OpenAudioDevice(options);
  video_ = std::make_unique<GameVideoPlayer>(*audio_, *clock_);
  // The frames get a bare pointer, which CloseScreen takes back before it destroys the player.
  if (screen_) screen_->Frames().SetVideoPlayer(video_.get());
  return *audio_;
}

void GameApp::StartFrameTimer() {
  // The time start-up took since the screen opened gives no logic steps.
  screen_->Timer().Restart();
  // Run's loop depends on this flag: if start-up never sets it, the loop is skipped and shutdown
  // follows.
  timerOn_ = true;
}

void GameApp::StopFrameTimer() { timerOn_ = false; }

void GameApp::ExecuteScriptCommand(std::string_view line) {
  if (script_) script_(line);
}

void GameApp::CloseScreen(const DisplayMode& desktop) {
  (void)desktop;  // leaving full screen puts the desktop's mode back
  if (screen_) screen_->Frames().SetVideoPlayer(nullptr);
  // Its picture is a texture of the device that closes now.
  video_.reset();
  if (!screen_) return;
  RestoreDisplayMode(Window());
  SDL_ShowCursor(SDL_ENABLE);
  screen_.reset();
}

void GameApp::CloseSound() {
  // The player was built on the audio device, so it goes first. After CloseScreen it is already
  // gone, and resetting it again does nothing.
  video_.reset();
  audio_.reset();
}

void GameApp::ShowErrorBox(const std::string& text) {
  const std::string message = common::Cp1252ToUtf8(text);
  std::fprintf(stderr, "%s\n", message.c_str());
  // A box would hold up a hidden run until someone pressed OK, so the text goes to stderr alone.
  if (options_.hidden) return;
  SDL_Window* parent = screen_ ? Window() : splash_ ? splash_->Window() : nullptr;
  const std::string title =
      common::Cp1252ToUtf8(session_.data().windowTitle.empty() ? std::string("Engine")
                                                               : session_.data().windowTitle);
  // Fails harmlessly where no message box can be shown; the text is on stderr.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), parent);
}

}  // namespace quenplay
