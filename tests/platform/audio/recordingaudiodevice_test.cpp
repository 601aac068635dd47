// The recording device writes down what was asked of it and passes every call on.
#include "platform/audio/recordingaudiodevice.h"

#include <gtest/gtest.h>

#include <sndfile.h>

#include "platform/audio/nullaudiodevice.h"
#include "tests/platform/audio/audiofixtures.h"
#include "tests/support/tempdir.h"

namespace {

TEST(RecordingAudioDevice, RecordsEachCallInOrderAndPassesItOn) {
  testsupport::TempDir dir;
  const auto wave = dir / "door.wav";
  ASSERT_TRUE(audiotest::WriteTone(wave, {.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16}));
  platform::NullAudioDevice inner;
  platform::RecordingAudioDevice device(inner);

  // The handle returned here ties the later calls together: it goes back into each call on this
  // sound, and its id ends up in the log.
  const platform::SoundHandle door = device.OpenStream(wave, {.loop = true, .reverb = true});
  ASSERT_TRUE(door);
  EXPECT_NEAR(device.LengthSeconds(door), 0.2, 0.01);  // answered by the inner device
  EXPECT_FALSE(device.Started(door));
  device.SetVolume(door, 0.5F);
  device.Play(door);
  EXPECT_TRUE(device.Started(door));
  EXPECT_FLOAT_EQ(device.VolumeOf(door), 0.5F);
  device.SetFrequency(door, 22050.0F);
  device.SetReverb(platform::ReverbEnvironment::Cave);
  device.Stop(door);
  EXPECT_FALSE(device.Started(door));
  // A failed open is still a call: the handle is empty, yet the log below holds a line for it with
  // id 0 and the bare file name without its folder.
  const platform::SoundHandle missing = device.OpenStream(dir / "none.wav", {});
  EXPECT_FALSE(missing);
  device.Free(door);

  // The id is read at run time, so the expected lines hold whatever number was given out.
  const std::string d = std::to_string(door.id);
  // Queries leave no line: LengthSeconds, Started and VolumeOf were called above and are absent.
  // The reverb environment is written as its number, 8 for Cave.
  EXPECT_EQ(device.Lines(),
            (std::vector<std::string>{"open " + d + " door.wav loop=1 reverb=1", "volume " + d + " 0.5",
                                      "play " + d, "frequency " + d + " 22050", "reverb 8",
                                      "stop " + d, "open 0 none.wav loop=0 reverb=0", "free " + d}));
  device.Clear();
  EXPECT_TRUE(device.Lines().empty());
}

}  // namespace
