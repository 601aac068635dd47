// Fields of what the game asked of its sound device.
#include "platform/audio/recordingaudiodevice.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

const ProbeRegistration registration{
    {{"AudioCalls (every call to the sound device, joined by \" | \")"},
     [](const ProbeContext& c, const std::string& field) -> std::optional<std::string> {
       if (field != "AudioCalls") return std::nullopt;
       return c.audio ? Joined(c.audio->Lines(), " | ") : std::string();
     }}};

}  // namespace

}  // namespace quenplaytool
