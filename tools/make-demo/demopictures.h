#pragma once
// The demo game's pictures, drawn by our own code: the room backgrounds (the hall, the cellar
// and the task bar), the frames of the hero and the guide (standing, walking, talking and taking,
// seen from the front, the back and the right), the objects, the inventory items and the
// cursors, in the colours of demolook.h where it names one.
#include <string>
#include <vector>

#include "platform/image/image.h"
#include "tools/make-demo/demolook.h"

namespace quendrel::demo {

struct DemoPicture {
  std::string name;  // the media name
  std::string ext;   // ".png" or ".jpg"
  platform::Image image;
};

// Every picture of the demo, in the order of the media pool.
std::vector<DemoPicture> DemoPictures();

}  // namespace quendrel::demo
