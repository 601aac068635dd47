/*
 * Draws nothing and writes each drawing or device request as one line of text, so that a picture
 * can be compared as a string. The small helpers format numbers, points and colours the same way
 * for each command, and the commands append to a shared list in call order. Render and RenderInto
 * run their callback between a start and an end line, which makes nesting visible. Text joins the
 * list at the end.
 */
#include "platform/canvas/recordingcanvas.h"

#include <cinttypes>
#include <cstdio>

namespace platform {

namespace {

// Three decimals at most, without trailing zeros: 0.5 goes from "0.500" to "0.5", and 100 from
// "100.000" over "100." to "100". The point stops the stripping, so zeros before it survive.
std::string Real(float value) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(value));
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0001 prints as "-0.000" and would otherwise differ from a plain
  // zero.
  if (s == "-0") s = "0";
  return s;
}

// Padded to eight digits, alpha first: opaque red reads ff0000ff.
std::string Hex(Colour c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08" PRIx32, c);
  return buf;
}

std::string Point(float x, float y) {
  std::string s = "(";
  s += Real(x);
  s += ',';
  s += Real(y);
  s += ')';
  return s;
}

std::string Points(const Quad& quad) {
  std::string s = "pts=";
  for (const PointF& p : quad) s += Point(p.x, p.y);
  return s;
}

// Four equal corners shorten to one "colour=" entry; otherwise all four follow in corner order.
std::string Colours(const QuadColours& c) {
  if (c[0] == c[1] && c[0] == c[2] && c[0] == c[3]) return "colour=" + Hex(c[0]);
  return "colours=" + Hex(c[0]) + "," + Hex(c[1]) + "," + Hex(c[2]) + "," + Hex(c[3]);
}

std::string Blend(BlendCode code) { return "blend=" + std::to_string(code); }

std::string Rect(float left, float top, float width, float height) {
  return "rect=(" + Real(left) + "," + Real(top) + "," + Real(width) + "," + Real(height) + ")";
}

}  // namespace

// A refused texture is still recorded, with id 0, and uses up no number.
TextureId RecordingCanvas::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
  TextureId id = 0;
  // Dividing the byte count avoids the overflow that width * height * 4 could have. For 2 x 2
  // pixels, 15 bytes give 15 / 4 = 3, then 3 / 2 = 1, which is less than 2, so the id is 0.
  if (width > 0 && height > 0 &&
      rgba.size() / 4 / static_cast<std::size_t>(width) >= static_cast<std::size_t>(height)) {
    id = next_texture_++;
  }
  lines_.push_back("make-texture id=" + std::to_string(id) + " size=" + std::to_string(width) + "x" +
                   std::to_string(height));
  return id;
}

void RecordingCanvas::FreeTexture(TextureId texture) {
  lines_.push_back("free-texture id=" + std::to_string(texture));
}

int RecordingCanvas::MakeRenderTarget(int width, int height) {
  int index = -1;
  TextureId texture = 0;
  if (width > 0 && height > 0) {
    // Targets and plain textures draw from the same counter, so their ids don't collide.
    texture = next_texture_++;
    // Taken before the push, so the first target gets index 0.
    index = static_cast<int>(targets_.size());
    targets_.push_back(texture);
  }
  lines_.push_back("make-target index=" + std::to_string(index) + " size=" + std::to_string(width) +
                   "x" + std::to_string(height) + " tex=" + std::to_string(texture));
  return index;
}

TextureId RecordingCanvas::RenderTargetTexture(int index) const {
  if (index < 0 || index >= static_cast<int>(targets_.size())) return 0;
  return targets_[static_cast<std::size_t>(index)];
}

void RecordingCanvas::RenderInto(int index, Colour background, bool clear,
                                 const std::function<void()>& draw) {
  const std::string which = "index=" + std::to_string(index);
  // An index that was not made leaves a single line without an end line, and `draw` is not run.
  if (RenderTargetTexture(index) == 0) {
    lines_.push_back("render-into " + which + " not-made");
    return;
  }
  lines_.push_back("render-into " + which + " clear=" + (clear ? "1" : "0") +
                   " colour=" + Hex(background));
  // Whatever `draw` asks of this canvas lands between the two lines; an empty function just leaves
  // them adjacent.
  if (draw) draw();
  lines_.push_back("end-render-into " + which);
}

void RecordingCanvas::Render(Colour background, bool clear, const std::function<void()>& draw) {
  lines_.push_back(std::string("render clear=") + (clear ? "1" : "0") + " colour=" + Hex(background));
  if (draw) draw();
  lines_.push_back("end-render");
}

void RecordingCanvas::Flip() { lines_.push_back("flip"); }

void RecordingCanvas::DrawTexture(TextureId texture, const Quad& quad, const QuadColours& colours,
                                  BlendCode code, const TexCoords& uv) {
  std::string line = "quad tex=" + std::to_string(texture) + " " + Blend(code) + " " + Points(quad) +
                     " " + Colours(colours);
  // The texture part is written only when it differs from the whole texture, which keeps the
  // common line short.
  if (uv != kWholeTexture) line += " uv=" + Point(uv.u0, uv.v0) + "-" + Point(uv.u1, uv.v1);
  lines_.push_back(std::move(line));
}

void RecordingCanvas::FillQuad(const Quad& quad, const QuadColours& colours, BlendCode code) {
  lines_.push_back("fill-quad " + Blend(code) + " " + Points(quad) + " " + Colours(colours));
}

void RecordingCanvas::FillRect(float left, float top, float width, float height, Colour colour,
                               BlendCode code) {
  lines_.push_back("fill-rect " + Blend(code) + " " + Rect(left, top, width, height) +
                   " colour=" + Hex(colour));
}

void RecordingCanvas::FrameRect(float left, float top, float width, float height, Colour colour,
                                BlendCode code) {
  lines_.push_back("frame-rect " + Blend(code) + " " + Rect(left, top, width, height) +
                   " colour=" + Hex(colour));
}

void RecordingCanvas::Line(float x1, float y1, float x2, float y2, Colour c1, Colour c2,
                           BlendCode code) {
  lines_.push_back("line " + Blend(code) + " from=" + Point(x1, y1) + " to=" + Point(x2, y2) +
                   " colours=" + Hex(c1) + "," + Hex(c2));
}

void RecordingCanvas::PutPixel(int x, int y, Colour colour, BlendCode code) {
  lines_.push_back("pixel " + Blend(code) + " at=(" + std::to_string(x) + "," + std::to_string(y) +
                   ") colour=" + Hex(colour));
}

void RecordingCanvas::SetClipRect(int left, int top, int right, int bottom) {
  lines_.push_back("clip (" + std::to_string(left) + "," + std::to_string(top) + ")-(" +
                   std::to_string(right) + "," + std::to_string(bottom) + ")");
}

void RecordingCanvas::SetAntialias(bool on) {
  // The setting is kept as well as recorded; it changes none of the other lines.
  antialias_ = on;
  lines_.push_back(on ? "antialias on" : "antialias off");
}

// Each line ends in a newline, the last one too; with nothing recorded the text is empty. The list
// is left as it is.
std::string RecordingCanvas::Text() const {
  std::string text;
  for (const std::string& line : lines_) text += line + "\n";
  return text;
}

}  // namespace platform
