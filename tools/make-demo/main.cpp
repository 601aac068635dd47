// make-demo OUTDIR: writes the demo project OUTDIR/Demo.adv and its media files into
// OUTDIR/media, built through the project model and saved with the project writer.
#include <iostream>
#include <system_error>

#include "editor/files/projectcontainer.h"
#include "tools/make-demo/demomedia.h"
#include "tools/make-demo/demoproject.h"

// The media files are written first, because BuildDemoProject takes their names and paths from
// `media`; the project is saved last. Missing music or video is just a warning, any other failure
// ends with 1 and leaves the files written so far in place.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-demo OUTDIR\n";
    return 1;
  }
  // Made absolute so that the folder handed to the later steps doesn't depend on the current one.
  const std::filesystem::path out = std::filesystem::absolute(argv[1]);
  std::error_code ec;
  // Makes OUTDIR as well when needed. A folder that is already there is no error, so the tool can
  // run again into the same place.
  std::filesystem::create_directories(out / "media", ec);
  if (ec) {
    std::cerr << "make-demo: cannot make " << (out / "media").string() << ": " << ec.message() << "\n";
    return 1;
  }
  quendrel::demo::DemoMedia media;
  std::string error;
  if (!quendrel::demo::WriteDemoMedia(out / "media", media, error)) {
    std::cerr << "make-demo: " << error << "\n";
    return 1;
  }
  if (media.music.empty()) std::cerr << "make-demo: neither sox nor ffmpeg made an OGG; the demo has no OGG music\n";
  if (!quendrel::demo::WriteDemoPlayables(out / "media", media, error)) {
    std::cerr << "make-demo: " << error << "\n";
    return 1;
  }
  if (media.movies.empty()) std::cerr << "make-demo: ffmpeg made no video; the demo has no video\n";
  quendrel::Project project;
  quendrel::PoolTrees trees;
  quendrel::demo::BuildDemoProject(media, project, trees);
  const std::filesystem::path file = out / (std::string(quendrel::demo::kDemoName) + ".adv");
  if (!quendrel::SaveProjectFile(project, trees, file, error)) {
    std::cerr << "make-demo: " << error << "\n";
    return 1;
  }
  std::cout << file.string() << "\n";
  return 0;
}
