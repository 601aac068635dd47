#pragma once
// The media preview's rules, free of widgets and devices: the kind of media by the media pool
// node's picture index, what a file is prepared as by the last three characters of its path,
// where a name's file is, the file name label and how a picture fits into the window.
#include <string>
#include <string_view>

#include "editor/model/project.h"

namespace quendrel {

enum class PreviewKind { None, Music, Sound, Video, Image };

// By the picture index of the media pool's selected node: 2 music, 6 sound, 20 video, 4 image;
// any other index (a folder, a root) is none.
PreviewKind PreviewKindOfNode(int image);

// What a file of a kind is prepared as.
enum class PreparedAs {
  Nothing,  // an ending the kind does not take: nothing is prepared
  Stream,   // a sound stream (music or sound: wav, ogg, mp3, mp2, mp1)
  Tracker,  // tracker music (music: .it, .xm, mod, s3m, mo3, umx)
  Video,    // a video (any ending but swf)
  Flash,    // a Flash movie (swf): not played here
  Picture,  // an image (bmp, png, jpg, jpe, gif, tga)
};

// Chosen by the last three characters of the path, lower-cased (".xm" and ".it" with their dot).
PreparedAs PreparedFor(PreviewKind kind, std::string_view path);

// The media table of a kind; null for none.
const mediaspeicher* PreviewTable(const Project& project, PreviewKind kind);

// The path of the last slot whose name equals `name` lower-cased (exact comparison); empty when
// the table has no such name.
std::string PreviewPath(const mediaspeicher& table, std::string_view name);

// The file name label: the path after its last separator; an image adds " (" width "*" height ")".
std::string PreviewLabel(std::string_view path);
std::string PictureLabel(std::string_view path, int width, int height);

// The largest rectangle of the picture's aspect ratio inside the box, centred in it.
struct FitRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const FitRect&) const = default;
};
FitRect FitPicture(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

}  // namespace quendrel
