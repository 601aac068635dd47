// The preview's playback state over a backend that writes down its sound calls and plays a
// video of made-up pictures: what each request prepares and shows, the buttons, the video's
// first picture and its run on the clock, and that every request releases what came before.
#include "editor/editors/preview/mediapreview.h"

#include <gtest/gtest.h>

#include "platform/image/pngcodec.h"
#include "tests/support/quietdevices.h"
#include "tests/support/tempdir.h"

namespace {

using quendrel::MediaPreview;
using quendrel::PreviewKind;

// Every open gives a new handle; calls are written down as "open stream theme.ogg",
// "play 1", "stop 1", "free 1".
class LoggingAudio : public testsupport::QuietAudio {
public:
  platform::SoundHandle OpenStream(const std::filesystem::path& file, platform::SoundOptions) override {
    return Opened("open stream " + file.filename().string());
  }
  platform::SoundHandle OpenStreamFromMemory(std::vector<std::uint8_t> bytes, platform::SoundOptions) override {
    // Only the byte count is logged, so a sound track is recognised by its length: the 100 bytes
    // that FakeVideo returns appear as "open memory 100".
    return Opened("open memory " + std::to_string(bytes.size()));
  }
  platform::SoundHandle OpenMusic(const std::filesystem::path& file, platform::SoundOptions) override {
    return Opened("open music " + file.filename().string());
  }
  void Free(platform::SoundHandle s) override { log.push_back("free " + std::to_string(s.id)); }
  void Play(platform::SoundHandle s) override { log.push_back("play " + std::to_string(s.id)); }
  void Stop(platform::SoundHandle s) override { log.push_back("stop " + std::to_string(s.id)); }

  std::vector<std::string> log;

private:
  // Logs the call, then hands out the next number. Numbering starts at 1 for each device object,
  // so the first sound opened on a fresh backend is the "1" in "play 1".
  platform::SoundHandle Opened(std::string line) {
    log.push_back(std::move(line));
    return {next_++};
  }
  std::uint32_t next_ = 1;
};

// Pictures of one pixel whose red level is the picture's number, 0.1 s apart.
class FakeVideo : public quendrel::PreviewVideo {
public:
  explicit FakeVideo(int frames) : frames_(frames) {}
  // Picture k has red level k and time 0.1 * k. The colour must be set before the line that
  // advances at_, or picture 0 would already carry red 1. At the end it returns false and leaves
  // both outputs as they were.
  bool NextFrame(QImage& picture, double& seconds) override {
    if (at_ >= frames_) return false;
    picture = QImage(1, 1, QImage::Format_RGBA8888);
    picture.setPixelColor(0, 0, QColor(at_, 0, 0));
    seconds = 0.1 * at_++;
    return true;
  }
  void Rewind() override { at_ = 0; }
  std::vector<std::uint8_t> SoundTrack() override { return std::vector<std::uint8_t>(100, 1); }

private:
  int frames_;
  int at_ = 0;
};

// Each OpenVideo builds a new video that starts at picture 0, and takes its length from frames at
// that moment. The file is noted by name but not read, so a one-byte file will do as a clip.
class FakeBackend : public quendrel::MediaPreviewBackend {
public:
  platform::AudioDevice& Audio() override { return audio; }
  std::unique_ptr<quendrel::PreviewVideo> OpenVideo(const std::filesystem::path& file) override {
    opened.push_back(file.filename().string());
    return std::make_unique<FakeVideo>(frames);
  }
  LoggingAudio audio;
  std::vector<std::string> opened;
  // Four pictures, at 0.0, 0.1, 0.2 and 0.3 s, so the last one has red level 3.
  int frames = 4;
};

// Gives -1 for a null picture, because picture 0 has red level 0 and the two must not be confused.
int Red(const QImage& picture) { return picture.isNull() ? -1 : picture.pixelColor(0, 0).red(); }

class MediaPreviewTest : public ::testing::Test {
protected:
  MediaPreviewTest() {
    p.ProjectDir = dir.path().string();
    // One byte is enough for these files: the fake devices do not decode them, and the tests need
    // only their presence and their ending.
    for (const char* file : {"theme.ogg", "song.xm", "knock.wav", "intro.avi", "menu.swf"})
      testsupport::WriteFileBytes(dir / file, "x");
    // The background is a real PNG because its decoded size is checked. The slot "gone" points at
    // a file that is not written.
    platform::Image bg = platform::MakeImage(640, 480);
    std::string png;
    platform::EncodePng(bg, png);
    testsupport::WriteFileBytes(dir / "bg.png", png);
    *p.Music.Edit(1) = {"theme", (dir / "theme.ogg").string()};
    *p.Music.Edit(2) = {"song", (dir / "song.xm").string()};
    *p.Sounds.Edit(1) = {"knock", (dir / "knock.wav").string()};
    *p.Sounds.Edit(2) = {"song", (dir / "song.xm").string()};
    *p.Movies.Edit(1) = {"intro", (dir / "intro.avi").string()};
    *p.Movies.Edit(2) = {"menu", (dir / "menu.swf").string()};
    *p.Images.Edit(1) = {"bg", (dir / "bg.png").string()};
    *p.Images.Edit(2) = {"gone", (dir / "gone.png").string()};
  }
  // Takes the log and leaves it empty, so the next call returns only what happened since. Tests
  // also call it without using the result, to drop the lines of their setup.
  std::vector<std::string> Log() {
    std::vector<std::string> log;
    log.swap(backend.audio.log);
    return log;
  }

  testsupport::TempDir dir;
  quendrel::Project p;
  FakeBackend backend;
  // Built after p and backend, which it works on, and so destroyed before them. It exists before
  // the constructor body fills p, so the tests depend on it seeing later changes to the project.
  MediaPreview preview{p, backend};
};

TEST_F(MediaPreviewTest, StartsEmptyWithNoObject) {
  EXPECT_EQ(preview.screen().centreText, "No Object");
  EXPECT_FALSE(preview.screen().buttonsShown);
  EXPECT_TRUE(preview.screen().picture.isNull());
}

TEST_F(MediaPreviewTest, AnImageShowsWithItsSizeAndNoButtons) {
  EXPECT_EQ(preview.Show("bg", PreviewKind::Image), "");
  EXPECT_EQ(preview.screen().picture.size(), QSize(640, 480));
  EXPECT_EQ(preview.screen().fileLabel, "bg.png (640*480)");
  EXPECT_EQ(preview.screen().centreText, "");
  EXPECT_FALSE(preview.screen().buttonsShown);
  // A picture must not touch the sound device at all, not even to stop something, when nothing was
  // open before.
  EXPECT_TRUE(Log().empty());
}

TEST_F(MediaPreviewTest, SoundsAndMusicAreOpenedByTheirEndingAndWaitForPlay) {
  const struct {
    const char* name;
    PreviewKind kind;
    std::vector<std::string> opened;  // on Show
    std::vector<std::string> played;  // on Play
    bool musicMode;
    const char* label;
  } cases[] = {
      {"theme", PreviewKind::Music, {"open stream theme.ogg"}, {"play 1"}, false, "theme.ogg"},
      {"song", PreviewKind::Music, {"open music song.xm"}, {"play 1"}, true, "song.xm"},
      {"knock", PreviewKind::Sound, {"open stream knock.wav"}, {"play 1"}, false, "knock.wav"},
      {"song", PreviewKind::Sound, {}, {}, false, "song.xm"},  // a tracker ending in the sound list: nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new backend for each case restarts the handle numbers, which lets every case that opens
    // something expect "play 1".
    FakeBackend fresh;
    MediaPreview preview(p, fresh);
    EXPECT_EQ(preview.Show(c.name, c.kind), "");
    EXPECT_EQ(fresh.audio.log, c.opened);
    EXPECT_EQ(preview.MusicMode(), c.musicMode);
    // The buttons appear even for the tracker file in the sound list, which opens nothing; Play
    // then has no handle and logs nothing.
    EXPECT_TRUE(preview.screen().buttonsShown);
    EXPECT_EQ(preview.screen().centreText, "");
    EXPECT_EQ(preview.screen().fileLabel, c.label);
    fresh.audio.log.clear();
    preview.Play(0.0);
    EXPECT_EQ(fresh.audio.log, c.played);
  }
}

// The second Play goes to the same handle with no stop in between and without opening the file
// again.
TEST_F(MediaPreviewTest, PlayTwiceStartsAgainAndStopStops) {
  preview.Show("knock", PreviewKind::Sound);
  Log();
  preview.Play(0.0);
  preview.Play(1.0);
  preview.Stop();
  EXPECT_EQ(Log(), (std::vector<std::string>{"play 1", "play 1", "stop 1"}));
}

TEST_F(MediaPreviewTest, AFolderStopsWhatPlaysAndShowsNoObject) {
  preview.Show("song", PreviewKind::Music);
  preview.Play(0.0);
  Log();
  preview.Free();
  // Stop has to come before free, since the handle is gone afterwards.
  EXPECT_EQ(Log(), (std::vector<std::string>{"stop 1", "free 1"}));
  EXPECT_FALSE(preview.MusicMode());
  EXPECT_EQ(preview.screen().centreText, "No Object");
  EXPECT_FALSE(preview.screen().buttonsShown);
  EXPECT_EQ(preview.screen().fileLabel, "");
  // With the handle released, Play must do nothing rather than use the old number.
  preview.Play(0.0);
  EXPECT_TRUE(Log().empty());
}

TEST_F(MediaPreviewTest, EachRequestReleasesThePreviousOne) {
  preview.Show("theme", PreviewKind::Music);
  preview.Show("bg", PreviewKind::Image);
  // The theme was never played, yet it is stopped before it is freed: the release does not depend
  // on whether the sound was running.
  EXPECT_EQ(Log(), (std::vector<std::string>{"open stream theme.ogg", "stop 1", "free 1"}));
  // A sound after the image: the picture goes.
  preview.Show("knock", PreviewKind::Sound);
  EXPECT_TRUE(preview.screen().picture.isNull());
}

TEST_F(MediaPreviewTest, AMissingFileSaysSoAfterReleasing) {
  preview.Show("bg", PreviewKind::Image);
  preview.Show("theme", PreviewKind::Music);
  Log();
  // Removed only after a successful Show, so handle 1 is open when the second request finds the
  // file missing.
  std::filesystem::remove(dir / "theme.ogg");
  EXPECT_EQ(preview.Show("theme", PreviewKind::Music), (dir / "theme.ogg").string() + " is not existent.");
  // The old sound is released although the new request fails, and nothing new is opened.
  EXPECT_EQ(Log(), (std::vector<std::string>{"stop 1", "free 1"}));
  // The picture had already gone when the music was shown; the failed request does not bring it
  // back.
  EXPECT_TRUE(preview.screen().picture.isNull());
  // An image whose file is gone keeps the picture shown before.
  preview.Show("bg", PreviewKind::Image);
  EXPECT_EQ(preview.Show("gone", PreviewKind::Image), (dir / "gone.png").string() + " is not existent.");
  EXPECT_EQ(preview.screen().picture.size(), QSize(640, 480));
}

TEST_F(MediaPreviewTest, AVideoShowsItsFirstPicturePausedThenRunsOnTheClock) {
  EXPECT_EQ(preview.Show("intro", PreviewKind::Video), "");
  EXPECT_EQ(backend.opened, std::vector<std::string>{"intro.avi"});
  EXPECT_TRUE(preview.VideoOpen());
  EXPECT_FALSE(preview.VideoRunning());
  EXPECT_EQ(Red(preview.screen().picture), 0);
  EXPECT_EQ(preview.screen().fileLabel, "intro.avi");
  EXPECT_TRUE(preview.screen().buttonsShown);
  EXPECT_EQ(Log(), std::vector<std::string>{"open memory 100"});  // its sound track, not started
  EXPECT_FALSE(preview.Advance(5.0));  // paused: the clock does not move it

  preview.Play(10.0);
  EXPECT_EQ(Log(), std::vector<std::string>{"play 1"});
  EXPECT_TRUE(preview.VideoRunning());
  // Only 0.05 s have passed since Play and picture 1 is due at 0.1 s, so nothing changes and the
  // result is false.
  EXPECT_FALSE(preview.Advance(10.05));
  // 0.21 s after Play picture 2, due at 0.2 s, is the latest one reached. One call may pass over
  // several pictures; here picture 1 is skipped.
  EXPECT_TRUE(preview.Advance(10.21));
  EXPECT_EQ(Red(preview.screen().picture), 2);
  EXPECT_TRUE(preview.Advance(11.0));  // past the end: the last picture stays
  EXPECT_EQ(Red(preview.screen().picture), 3);
  EXPECT_FALSE(preview.VideoRunning());

  preview.Play(20.0);  // from the start again
  // Play itself puts picture 0 back on the screen, without waiting for an Advance.
  EXPECT_EQ(Red(preview.screen().picture), 0);
  // 0.15 s into the second run, which brings picture 1.
  preview.Advance(20.15);
  preview.Stop();
  // Both lines belong to the second run: reaching the end of the first one logged no stop for the
  // sound.
  EXPECT_EQ(Log(), (std::vector<std::string>{"play 1", "stop 1"}));
  EXPECT_FALSE(preview.Advance(30.0));
  // Stop keeps the picture that was reached; it does not go back to the first.
  EXPECT_EQ(Red(preview.screen().picture), 1);
}

TEST_F(MediaPreviewTest, AFlashMovieIsNamedButNotPlayed) {
  EXPECT_EQ(preview.Show("menu", PreviewKind::Video), "");
  EXPECT_TRUE(preview.FlashOpen());
  // The backend is not asked to open a Flash file, so there is no video or sound behind the
  // disabled buttons.
  EXPECT_TRUE(backend.opened.empty());
  EXPECT_EQ(preview.screen().centreText, quendrel::kFlashNotPlayed);
  EXPECT_EQ(preview.screen().fileLabel, "menu.swf");
  EXPECT_TRUE(preview.screen().buttonsShown);
  EXPECT_FALSE(preview.screen().buttonsEnabled);
  preview.Play(0.0);
  EXPECT_TRUE(Log().empty());
  // A playable video after the Flash file must enable the buttons again, or they would stay dead
  // for the next entries.
  preview.Show("intro", PreviewKind::Video);
  EXPECT_FALSE(preview.FlashOpen());
  EXPECT_TRUE(preview.screen().buttonsEnabled);
}

TEST_F(MediaPreviewTest, ANodeOfNoMediaKindPreparesNothing) {
  preview.Show("theme", PreviewKind::Music);
  Log();
  // The name exists in the music list, but the kind decides: the old sound is released and nothing
  // is opened, without an error.
  EXPECT_EQ(preview.Show("theme", PreviewKind::None), "");
  EXPECT_EQ(Log(), (std::vector<std::string>{"stop 1", "free 1"}));
  preview.Play(0.0);
  EXPECT_TRUE(Log().empty());
}

}  // namespace
