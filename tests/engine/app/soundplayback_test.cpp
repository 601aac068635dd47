// One real playback through OpenAL Soft on its null output driver (ALSOFT_DRIVERS=null, set by
// tools/headless-env.sh): a wave made here, packed into sfx.dat, played by the script commands
// through the sound cache. The one-shot sound runs out in real time; the loop goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/media/mediaarchives.h"
#include "engine/media/soundcache.h"
#include "engine/script/interpreter.h"
#include "platform/archive/archivewriter.h"
#include "platform/audio/openaldevice.h"
#include "tests/support/tempdir.h"
#include "tests/support/wavefile.h"

namespace quenplay {
namespace {

TEST(SoundPlayback, PlaysoundRunsOutAndLoopsoundGoesOnOnTheNullDriver) {
  std::unique_ptr<platform::AudioDevice> device = platform::OpenAudioDevice();
  if (!device->HasOutput()) GTEST_SKIP() << "needs ALSOFT_DRIVERS=null (tools/headless-env.sh)";
  testsupport::TempDir dir;
  std::filesystem::create_directories(dir / "data");
  platform::ArchiveWriter sfx(dir / "data" / "sfx.dat", platform::Compression::Store);
  sfx.AddMemory("beep.wav", testsupport::SineWave(0.25));
  ASSERT_TRUE(sfx.Commit());

  auto world = std::make_unique<World>();
  world->Sounds.names[1] = "beep";
  world->Sounds.exts[1] = "wav";
  world->SoundCount = 11;
  MediaArchives archives(dir / "data", "");
  SoundCache sounds(*world, archives, *device);
  script::RecordingScriptHost host;
  host.audio = device.get();
  host.loadSound = [&sounds](const std::string& name, int mode) { sounds.loadsound(name, mode); };
  script::Interpreter interpreter(*world, host);

  interpreter.ExecuteScriptCommand("playsound(beep;80)");
  interpreter.ExecuteScriptCommand("loopsound(beep)");
  const SoundHandle once = std::as_const(*world).sound.SpeechHistory[1].stream;
  const SoundHandle loop = std::as_const(*world).sound.LoopChannels[2].stream;
  ASSERT_TRUE(once);
  ASSERT_TRUE(loop);
  EXPECT_NE(once, loop);
  EXPECT_FLOAT_EQ(device->SampleRate(once), 22050.0F);
  EXPECT_NEAR(device->LengthSeconds(once), 0.25, 0.001);
  EXPECT_TRUE(device->IsPlaying(once));
  // The null driver mixes in real time: a quarter of a second and a little more.
  const auto start = std::chrono::steady_clock::now();
  while (device->IsPlaying(once) && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(device->IsPlaying(once));
  EXPECT_GT(took, 0.1);
  EXPECT_TRUE(device->IsPlaying(loop));
  interpreter.ExecuteScriptCommand("loopstop(beep)");
  EXPECT_FALSE(device->IsPlaying(loop));
  sounds.FreeAllSounds();
}

}  // namespace
}  // namespace quenplay
