#pragma once
// A game run as the engine runs it (GameApp), on a hidden window, for a number of frames on a
// clock that moves one fiftieth of a second a frame, so that at the normal speed every frame
// runs one logic step whatever the machine's speed; the last frame's picture is written as a
// PNG file. The frames tool runs games so.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/app/gameapp.h"

namespace quenplay {

// Runs `options` (hidden; its clock and frame limit are the capture's; `wire` as in GameApp,
// WireGame when empty) for `frames` frames, or until the game ends itself, and writes what the
// screen shows after the last frame to `png`. `beforeFrame`, when set, is called before each
// frame with its number (from 1): frame K draws, then runs logic step K. `earlier` names more
// frames whose pictures are written too (frame K -> its PNG file, written after frame K).
// kExitOk; otherwise the run's exit code, or kExitStartupFailed when a picture could not be
// written (or the game ended before one of the frames of `earlier`), with the reason in `error`.
int CaptureFrames(GameAppOptions options, int frames, const std::filesystem::path& png,
                  std::string* error,
                  const std::function<void(GameApp& app, int frame)>& beforeFrame = {},
                  const std::map<int, std::filesystem::path>& earlier = {});

}  // namespace quenplay
