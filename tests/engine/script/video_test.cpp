// The video and Flash commands: the rectangle, the countdown of whole seconds that the
// scheduler counts down (the video goes one step before it ends, the waiting script goes on a
// step later), a video that cannot be opened, a second video, and Flash movies that have ended
// before they began.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/recordingvideoplayer.h"
#include "tests/engine/script/harness/game.h"

namespace quenplay::script {
namespace {

using testing::Game;

// Plays nothing; a file's length comes from its name, "broken..." cannot be opened.
class FakeVideo final : public VideoPlayer {
 public:
  std::optional<double> Play(const std::filesystem::path& file, const VideoArea&,
                             std::string* error) override {
    const std::string stem = file.stem().string();
    if (stem.rfind("broken", 0) == 0) {
      if (error != nullptr) *error = "no video stream";
      return std::nullopt;
    }
    playing_ = true;
    return lengths.count(stem) != 0 ? lengths.at(stem) : 0.0;
  }
  void Stop() override { playing_ = false; }
  bool Playing() const override { return playing_; }

  std::map<std::string, double> lengths = {{"intro", 2.5}, {"outro", 1.0}};

 private:
  bool playing_ = false;
};

// A 640 x 480 game with the videos intro (2.5 s), outro (1 s), silent (length unknown), broken
// (no video in it) and missing (not in the video archive); the running cutscene plays the line
// given and then sets "after".
struct VideoGame {
  explicit VideoGame(const std::string& line, int gameWidth = 640)
      : game("room hall\nscript show\n| " + line + "\n| setnum(after;1)\ncutscene show\n") {
    World& w = game.world();
    w.game.GameWidth = gameWidth;
    w.game.GameHeight = gameWidth * 3 / 4;
    w.game.ScreenWidth = 640;
    w.game.ScreenHeight = 480;
    const char* names[] = {"intro", "outro", "silent", "broken", "missing"};
    for (int i = 0; i < 5; ++i) {
      w.Movies.names[i + 1] = names[i];
      w.Movies.exts[i + 1] = i == 1 ? "mpeg" : "avi";
    }
    for (const char* file : {"intro.avi", "outro.mpeg", "silent.avi", "broken.avi"}) {
      game.host().movieFiles.push_back({file, std::filesystem::path("/temp") / file});
    }
    game.host().video = &recording;
    game.Act("set FadeState voll");
  }

  World& world() { return game.world(); }
  std::string Calls() const {
    std::string joined;
    for (const std::string& l : recording.Lines()) joined += (joined.empty() ? "" : " | ") + l;
    return joined;
  }

  Game game;
  FakeVideo video;
  RecordingVideoPlayer recording{video};
};

TEST(VideoCommands, WhatEachLinePlays) {
  struct Case {
    const char* line;
    std::string calls;
    int countdown;   // VideoCountdown after the click's step
    bool waits;      // "after" is not set yet in that step
    const char* console;
  };
  const Case cases[] = {
      {"playavi(intro)", "play intro.avi 0 0 640 480 length=2.5", 150, false, ""},
      {"playavi(Intro;true)", "play intro.avi 0 0 640 480 length=2.5", 150, true, ""},
      {"playvideo(outro;TRUE)", "play outro.mpeg 0 0 640 480 length=1", 100, true, ""},
      // A length the file does not tell counts as under a second.
      {"playavi(silent;true)", "play silent.avi 0 0 640 480 length=0", 50, true, ""},
      {"playvideo(intro;;100;50;320;240)", "play intro.avi 100 50 320 240 length=2.5", 150,
       false, ""},
      // No y, width or height: the command stops at the first that is no integer.
      {"playavi(intro;;100)", "", 0, false, ""},
      {"playavi(intro;true;1;2;3;[x])", "", 0, false, ""},
      {"playavi(nothing;true)", "", 0, false, ""},
      // Nothing is shown and the script goes on at once, with a line for the author.
      {"playavi(broken;true)", "play broken.avi 0 0 640 480 failed", 0, false,
       "Video broken.avi could not be played: no video stream"},
      {"playavi(missing;true)", "", 0, false,
       "Video missing.avi could not be played: not in the video archive"},
      {"stopavi()", "", 0, false, ""},
      {"playswf(menu;10;10;100;100)", "", 0, false, ""},
      {"test()", "", 0, false, ""},
  };
  for (const Case& c : cases) {
    VideoGame game(c.line);
    game.game.Step();
    EXPECT_EQ(game.Calls(), c.calls) << c.line;
    EXPECT_EQ(game.world().view.VideoCountdown, c.countdown) << c.line;
    EXPECT_EQ(game.game.Probe("num:after"), c.waits ? "unset" : "1") << c.line;
    EXPECT_EQ(game.game.Probe("console"), c.console) << c.line;
    EXPECT_FALSE(game.world().view.SwfPlaying) << c.line;
  }
}

TEST(VideoCommands, TheWholeGameWindowIsTheDefaultRectangle) {
  // A 320-pixel-wide game is shown twice its size.
  VideoGame game("playavi(outro)", 320);
  game.game.Step();
  EXPECT_EQ(game.Calls(), "play outro.mpeg 0 0 640 480 length=1");
}

TEST(VideoCommands, CountdownEndsTheVideoAStepBeforeTheWaitEnds) {
  VideoGame game("playavi(intro;true)");
  const World& w = game.world();
  game.game.Step();
  game.game.Step(148);
  EXPECT_EQ(w.view.VideoCountdown, 2);
  EXPECT_TRUE(game.video.Playing());
  game.game.Step();
  // Three whole seconds less one step: the video goes ...
  EXPECT_EQ(w.view.VideoCountdown, 0);
  EXPECT_FALSE(game.video.Playing());
  EXPECT_EQ(game.game.Probe("num:after"), "unset");
  game.game.Step();
  // ... and the script that waited for it goes on one step later.
  EXPECT_EQ(game.game.Probe("num:after"), "1");
  EXPECT_EQ(game.Calls(), "play intro.avi 0 0 640 480 length=2.5 | stop");
}

TEST(VideoCommands, ASecondVideoReplacesTheFirst) {
  VideoGame game("playavi(intro)");
  game.game.Act("step\nexec playvideo(outro;;10;20;30;40)");
  EXPECT_EQ(game.Calls(),
            "play intro.avi 0 0 640 480 length=2.5 | stop | play outro.mpeg 10 20 30 40 length=1");
  EXPECT_EQ(game.world().view.VideoOffset, (IntPoint{10, 20}));
  EXPECT_EQ(game.world().view.VideoCountdown, 100);
  game.game.Act("exec stopvideo()");
  EXPECT_EQ(game.world().view.VideoCountdown, 0);
  EXPECT_FALSE(game.video.Playing());
}

TEST(VideoCommands, NothingIsPlayedWhileACutsceneIsSkipped) {
  VideoGame game("wait(1)");
  game.game.Act("set skipping 1\nexec playavi(intro;true)\nexec playswf(menu)");
  EXPECT_EQ(game.Calls(), "");
  EXPECT_EQ(game.world().view.VideoCountdown, 0);
}

TEST(VideoCommands, FlashMoviesEndAtOnce) {
  VideoGame game("playswf(menu)");
  World& w = game.world();
  // A movie marked as shown is taken away by the next playswf.
  w.view.SwfPlaying = true;
  game.game.Step();
  EXPECT_FALSE(w.view.SwfPlaying);
  EXPECT_EQ(game.game.Probe("num:after"), "1");
  w.view.SwfPlaying = true;
  game.game.Act("exec stopswf()");
  EXPECT_FALSE(w.view.SwfPlaying);
}

}  // namespace
}  // namespace quenplay::script
