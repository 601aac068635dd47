// fuzz-seeds OUTDIR: writes the seed corpus of every fuzz target into OUTDIR/<target>/ and its
// dictionary, where it has one, as OUTDIR/<target>.dict. The seeds come from the project's own
// generators: make-demo's project, the project writer, the builder's game texts, font pages and
// image pairs, the image writers of the tests and the engine's config writers.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "common/text/lines.h"
#include "fuzz/seeds/seeds.h"

namespace fuzz::seeds {

void Seeds::Add(const std::string& target, const std::string& name, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(folder_ / target, ec);
  std::ofstream out(folder_ / target / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "fuzz-seeds: cannot write " << (folder_ / target / name).string() << "\n";
    ok_ = false;
  }
}

void Seeds::Dictionary(const std::string& target, const std::vector<std::string>& words) {
  std::ofstream out(folder_ / (target + ".dict"), std::ios::binary | std::ios::trunc);
  for (const std::string& word : words) {
    out << '"';
    for (const char c : word) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", u);
        out << hex;
      } else {
        out << c;
      }
    }
    out << "\"\n";
  }
  if (!out) ok_ = false;
}

std::string CutWalkmaps(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(start, end - start);
    if (line.size() > 1000 && line.find_first_not_of("01\r\n") == std::string::npos) line = line.substr(0, 128) + "\r\n";
    out += line;
    start = end;
  }
  return out;
}

std::string FileBytes(const std::filesystem::path& file) {
  std::string bytes;
  return common::ReadFileBytes(file, bytes) ? bytes : std::string();
}

}  // namespace fuzz::seeds

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz-seeds OUTDIR\n";
    return 1;
  }
  fuzz::seeds::Seeds seeds(argv[1]);
  fuzz::seeds::ProjectSeeds(seeds);
  fuzz::seeds::MediaSeeds(seeds);
  fuzz::seeds::EngineSeeds(seeds);
  fuzz::seeds::ExchangeSeeds(seeds);
  return seeds.ok() ? 0 : 1;
}
