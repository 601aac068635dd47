#include "engine/loader/languagereader.h"

#include <array>
#include <string>

#include "common/text/fields.h"
#include "engine/world/world.h"

namespace quenplay {

namespace {

constexpr std::string_view kSectionMark = "*/*";
constexpr std::string_view kNewMarker = "*NEU*";

// The nine lists of a language in file order.
std::array<StringList*, 9> Lists(RLang& language) {
  return {&language.speech,   &language.voicespeech, &language.offspeech,
          &language.voiceoffspeech, &language.showinfo, &language.textout,
          &language.setstring, &language.row,        &language.kommandos};
}

// Reads one list: the lines up to the next section line (not consumed).
void ReadList(GameTextReader& reader, StringList& list) {
  while (!reader.AtEnd() && !Begins(reader.Peek(), kSectionMark)) {
    list.emplace_back(reader.Line());
  }
}

// Reads the nine sections of a language whose first header line was read already.
void ReadSections(GameTextReader& reader, RLang& language) {
  const auto lists = Lists(language);
  for (std::size_t k = 0; k < lists.size(); ++k) {
    if (k > 0) {
      if (reader.AtEnd()) return;
      reader.Skip();  // the section's header
    }
    ReadList(reader, *lists[k]);
  }
}

void DropNewMarkers(RLang& language) {
  for (StringList* list : {&language.speech, &language.offspeech, &language.showinfo,
                           &language.textout, &language.setstring, &language.row}) {
    for (std::string& entry : *list) {
      if (Begins(entry, kNewMarker)) entry.erase(0, kNewMarker.size());
    }
  }
}

}  // namespace

void ReadLanguages(GameTextReader& reader, World& world) {
  if (reader.AtEnd()) return;
  reader.Skip();  // "*/*origin;speech"
  ReadSections(reader, world.Languages[0]);
  int slot = 0;
  while (!reader.AtEnd()) {
    const std::string_view header = reader.Line();
    if (slot == 10) {
      reader.Fail("more than 10 languages; the engine holds no more");
      return;
    }
    RLang& language = world.Languages[++slot];
    language.name = std::string(common::FieldView(Columns(header, 4), 1));
    ReadSections(reader, language);
  }
  for (int i = 0; i <= slot; ++i) DropNewMarkers(world.Languages[i]);
}

}  // namespace quenplay
