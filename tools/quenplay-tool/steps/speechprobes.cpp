// Fields of speech and the narrator text: what is said, for how long, and what shows now.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/world/world.h"
#include "tools/quenplay-tool/steps/probes.h"

namespace quenplaytool {

namespace {

using quenplay::World;

// These readers take the character's index besides the world, since the index comes from the field
// name at the time of the call.
const std::map<std::string, std::function<std::string(const World&, int)>>& CharacterFields() {
  static const std::map<std::string, std::function<std::string(const World&, int)>> fields = {
      {"speech", [](const World& w, int i) { return w.RoomChars[i].speech; }},
      {"talkElapsed", [](const World& w, int i) { return Num(w.RoomChars[i].talkElapsed); }},
      {"speechFont", [](const World& w, int i) { return Num(w.RoomChars[i].speechFont); }},
      {"voiceChannel", [](const World& w, int i) { return Num(w.RoomChars[i].voiceChannel); }},
  };
  return fields;
}

// The texts on show: each talking character's "name: text", then the narrator's text, while
// speech texts are enabled.
std::string ShownSpeech(const World& w) {
  std::vector<std::string> shown;
  // With speech texts off the result is an empty text, which still counts as an answer and ends
  // the search in ReadField.
  if (!w.speech.TextOn) return {};
  for (int i = 1; i <= w.RoomCharCount; ++i) {
    const quenplay::Rroomchar& c = w.RoomChars[i];
    // Slots without a name are passed over, and a talkTime above 0 marks a character as talking.
    if (!c.name.empty() && c.talkTime > 0) shown.push_back(c.name + ": " + c.speech);
  }
  // The narrator's text comes last and without a name in front, so one speaker and the narrator
  // give "NAME: text | narrator text".
  if (w.speech.NarratorTime > 0) shown.push_back(w.speech.NarratorText);
  return Joined(shown, " | ");
}

// Fields without an index, looked up by their whole name. ShownSpeech is composed from several
// world fields, while the others read a single one.
const std::map<std::string, std::function<std::string(const World&)>>& Scalars() {
  static const std::map<std::string, std::function<std::string(const World&)>> scalars = {
      {"ShownSpeech", ShownSpeech},
      {"NarratorText", [](const World& w) { return w.speech.NarratorText; }},
      {"NarratorTime", [](const World& w) { return Num(w.speech.NarratorTime); }},
      {"NarratorX", [](const World& w) { return Num(w.speech.NarratorX); }},
      {"NarratorY", [](const World& w) { return Num(w.speech.NarratorY); }},
      {"NarratorHasVoice", [](const World& w) { return Num(w.speech.NarratorHasVoice); }},
      {"TextSpeed", [](const World& w) { return Num(w.speech.TextSpeed); }},
      {"VoicePlaying", [](const World& w) { return Num(w.speech.Talking); }},
  };
  return scalars;
}

std::vector<std::string> Usage() {
  std::vector<std::string> lines;
  for (const auto& scalar : Scalars()) {
    // Only the composed field needs an explanation; each of the others is listed by its bare name
    // on a line of its own.
    lines.push_back(scalar.first == "ShownSpeech"
                        ? "ShownSpeech (\"name: text\" of each talking character, then the narrator's, joined by \" | \")"
                        : scalar.first);
  }
  // The map keeps its keys sorted, so this line reads "RoomChars[i].FIELD (speech speechFont
  // talkElapsed voiceChannel)".
  lines.push_back(FieldForm("RoomChars[i].FIELD ", CharacterFields()));
  return lines;
}

std::optional<std::string> Read(const ProbeContext& context, const std::string& field) {
  if (const auto scalar = Scalars().find(field); scalar != Scalars().end()) {
    return scalar->second(context.world);
  }
  const auto indexed = SplitIndexedField(field);
  // RoomChars is shared with the room probe, which reads the characters' inventories, so an
  // unknown rest must give nothing here and not an error text.
  if (!indexed || indexed->table != "RoomChars") return std::nullopt;
  const auto reader = CharacterFields().find(indexed->rest);
  if (reader == CharacterFields().end()) return std::nullopt;
  return reader->second(context.world, indexed->index);
}

const ProbeRegistration registration{{Usage(), Read}};

}  // namespace

}  // namespace quenplaytool
