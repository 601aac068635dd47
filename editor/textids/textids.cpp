#include "editor/textids/textids.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "common/text/lines.h"
#include "common/text/lowercase.h"
#include "editor/textids/scriptspans.h"
#include "editor/textids/textcommands.h"

namespace quendrel {
namespace {

// An argument's raw extent [begin, end) inside the argument text, cut as GetArgument cuts: each
// argument takes the character at the cursor unless it is the separator, then runs up to the
// next separator.
struct RawArgument {
  size_t begin = 0;
  size_t end = 0;
};

RawArgument CutArgument(std::string_view text, int n, char sep) {
  RawArgument arg{text.size(), text.size()};
  size_t cursor = 0;
  for (int k = 1; k <= n; ++k) {
    arg = {text.size(), text.size()};
    if (cursor >= text.size()) continue;
    arg.begin = text[cursor] == sep ? cursor + 1 : cursor;
    ++cursor;
    while (cursor < text.size() && text[cursor] != sep) ++cursor;
    arg.end = std::max(arg.begin, cursor);
  }
  return arg;
}

std::string ArgumentValue(std::string_view raw) {
  const size_t b = raw.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  std::string value(raw.substr(b, raw.find_last_not_of(' ') - b + 1));
  if (!value.empty() && value.front() == '"') value.erase(0, 1);
  if (!value.empty() && value.back() == '"') value.pop_back();
  return value;
}

constexpr std::array<std::pair<std::string_view, Lines RLang::*>, 8> kIdLists = {{
    {"speech", &RLang::speech},
    {"voicespeech", &RLang::voicespeech},
    {"offspeech", &RLang::offspeech},
    {"voiceoffspeech", &RLang::voiceoffspeech},
    {"showinfo", &RLang::showinfo},
    {"textout", &RLang::textout},
    {"setstring", &RLang::setstring},
    {"row", &RLang::row},
}};

// First index of each text in a list.
using ListIndex = std::unordered_map<std::string, int>;
ListIndex IndexList(const Lines& list) {
  ListIndex index;
  for (size_t i = 0; i < list.size(); ++i) index.try_emplace(list[i], static_cast<int>(i));
  return index;
}

// Key of a row by its text and its voice file.
std::string RowKey(std::string_view text, std::string_view voice) {
  std::string key(text);
  key += '\0';
  key += voice;
  return key;
}

class Tagger {
public:
  Tagger(std::vector<std::string>& lines, char sep, const RLang& origin)
      : lines_(lines), sep_(sep) {
    for (const TextCommandKind& kind : kTextCommandKinds) {
      const size_t k = static_cast<size_t>(&kind - kTextCommandKinds.data());
      texts_[k] = IndexList(origin.*kind.list);
      if (!kind.voiceList) continue;
      const Lines& texts = origin.*kind.list;
      const Lines& voices = origin.*kind.voiceList;
      voices_[k] = IndexList(voices);
      for (size_t i = 0; i < texts.size() && i < voices.size(); ++i)
        rows_[k].try_emplace(RowKey(texts[i], voices[i]), static_cast<int>(i));
    }
  }

  void Tag(ScriptSpans& script) {
    script_ = &script;
    for (size_t s = 0; s < script.size(); ++s) {
      // The span grows by the ids put into it; the scan goes on to its end.
      for (size_t col = script[s].begin; col < script[s].end; ++col) {
        const ScriptSpan& span = script[s];
        const std::string_view text =
            std::string_view(lines_[span.line]).substr(span.begin, span.end - span.begin);
        if (const TextCommandKind* kind = TextCommandAt(text, col - span.begin)) TagCommand(*kind, s, col);
      }
    }
  }

private:
  struct Place {
    size_t span;
    size_t col;
  };

  void TagCommand(const TextCommandKind& kind, size_t s, size_t col) {
    // Collect the command from its name up to and including the first ")".
    std::string collected;
    std::vector<Place> places;
    const ScriptSpans& script = *script_;
    bool closed = false;
    for (size_t t = s; t < script.size() && !closed; ++t) {
      for (size_t c = t == s ? col : script[t].begin; c < script[t].end; ++c) {
        const char ch = lines_[script[t].line][c];
        collected += ch;
        places.push_back({t, c});
        if (ch == ')') {
          closed = true;
          break;
        }
      }
    }
    const size_t open = collected.find('(');
    const size_t close = collected.find(')', open + 1);
    const size_t argStart = open + 1;
    const size_t argEnd = close == std::string::npos ? collected.size() : close;
    const std::string_view args = std::string_view(collected).substr(argStart, argEnd - argStart);

    const size_t k = static_cast<size_t>(&kind - kTextCommandKinds.data());
    auto argument = [&](int n, RawArgument& raw) {
      raw = CutArgument(args, n, sep_);
      return ArgumentValue(args.substr(raw.begin, raw.end - raw.begin));
    };
    RawArgument raw;
    if (kind.oneCharFirstArgument && argument(1, raw).size() != 1) return;

    // Each id goes in front of the first character of its argument's raw text (before any
    // blank).
    const std::string text = argument(kind.textArgument, raw);
    const size_t textAt = raw.begin;
    const bool hasText = !text.empty() && text != " ";
    int textId = -1;
    if (hasText) {
      if (auto it = texts_[k].find(text); it != texts_[k].end()) textId = it->second;
    }
    int voiceId = -1;
    if (kind.voiceArgument > 0) {
      const std::string file = common::LowerCase(argument(kind.voiceArgument, raw));
      const bool hasVoice = !file.empty() && file != " " && file != "dontwait";
      // The row that holds this text with this voice file gives both ids, so that text and
      // voice of one translation belong together; else each is looked up on its own.
      auto row = hasText ? rows_[k].find(RowKey(text, hasVoice ? file : " ")) : rows_[k].end();
      if (row != rows_[k].end()) {
        textId = row->second;
        if (hasVoice) voiceId = row->second;
      } else if (hasVoice) {
        if (auto it = voices_[k].find(file); it != voices_[k].end()) voiceId = it->second;
      }
    }
    // The voice lies after the text: put it in first, so the text's place stays valid.
    if (voiceId >= 0) Insert(places[argStart + raw.begin], TextId(voiceId));
    if (textId >= 0) Insert(places[argStart + textAt], TextId(textId));
  }

  void Insert(const Place& place, const std::string& id) {
    ScriptSpan& span = (*script_)[place.span];
    lines_[span.line].insert(place.col, id);
    span.end += id.size();
  }

  std::vector<std::string>& lines_;
  char sep_;
  ScriptSpans* script_ = nullptr;
  std::array<ListIndex, kTextCommandKinds.size()> texts_;
  std::array<ListIndex, kTextCommandKinds.size()> voices_;
  std::array<ListIndex, kTextCommandKinds.size()> rows_;  // text and voice file of one row
};

}  // namespace

std::string TextId(int index) {
  std::string digits = std::to_string(index);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return "|#" + digits + "#|";
}

std::string GetArgumentSep(std::string_view text, int n, int mode) {
  const RawArgument a =
      CutArgument(text, n, mode == 2 ? kEntityFileSeparator : kScriptFileSeparator);
  return ArgumentValue(text.substr(a.begin, a.end - a.begin));
}

bool TagTextIdLines(std::vector<std::string>& lines, char separator, const RLang& origin,
                    std::string* error) {
  for (const auto& [name, list] : kIdLists) {
    if ((origin.*list).size() > kMaxTextIdListSize) {
      if (error)
        *error = "The language list \"" + std::string(name) + "\" holds more than 99999 texts: " +
                 "text ids cannot number them. Please shorten the game's texts.";
      return false;
    }
  }
  std::vector<ScriptSpans> scripts =
      separator == kEntityFileSeparator ? EntityFileScripts(lines) : ScriptFileScripts(lines);
  Tagger tagger(lines, separator, origin);
  for (ScriptSpans& script : scripts) tagger.Tag(script);
  return true;
}

bool TagTextIds(const std::filesystem::path& file, char separator, const RLang& origin,
                std::string* error) {
  std::vector<std::string> lines;
  if (!common::ReadTextLines(file, lines, error)) return false;
  if (!TagTextIdLines(lines, separator, origin, error)) return false;
  return common::WriteTextLines(file, lines, error);
}

}  // namespace quendrel
