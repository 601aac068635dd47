// Fields of what the game asked of its video player.
#include "engine/media/recordingvideoplayer.h"
#include "engine/script/interpreter.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

const ProbeRegistration registration{
    {{"VideoCalls (every call to the video player, joined by \" | \")",
      "VideoPlaying (1 while a video is shown, else 0)"},
     [](const ProbeContext& c, const std::string& field) -> std::optional<std::string> {
       // No value is returned just for foreign names; both fields of this probe always have one.
       if (field != "VideoCalls" && field != "VideoPlaying") return std::nullopt;
       const quenplay::VideoPlayer* player = c.interpreter.host().Video();
       if (field == "VideoPlaying") return std::string(player && player->Playing() ? "1" : "0");
       // The cast gives null for a missing player and for one that does not record, and VideoCalls
       // then reads as empty text instead of as an unknown field.
       const auto* recording = dynamic_cast<const quenplay::RecordingVideoPlayer*>(player);
       return recording ? Joined(recording->Lines(), " | ") : std::string();
     }}};

}  // namespace

}  // namespace quenplaytool
