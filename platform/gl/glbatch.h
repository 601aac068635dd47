#pragma once
// Collects the vertices of consecutive canvas calls that share a primitive kind, texture,
// blend code and filter, and draws them with one call. Needs a current GL 3.3 core context.
#include <epoxy/gl.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas/blendcode.h"

namespace platform {

struct GlVertex {
  float x, y;  // surface pixels
  float u, v;
  std::uint32_t colour;  // engine colour: bytes R, G, B, A in memory
};

class GlBatch {
public:
  GlBatch() = default;
  ~GlBatch();
  GlBatch(const GlBatch&) = delete;
  GlBatch& operator=(const GlBatch&) = delete;

  bool Init(std::string* error);
  // Size of the surface now bound; pixel coordinates map onto it with row 0 first in memory.
  void SetSurfaceSize(int width, int height);
  // mode: GL_TRIANGLES, GL_LINES or GL_POINTS.
  void Add(GLenum mode, GLuint texture, BlendCode code, bool smooth, std::span<const GlVertex> vertices);
  void Flush();
  // A 1x1 opaque white texture for untextured primitives.
  GLuint WhiteTexture() const { return white_; }

private:
  GLuint program_ = 0;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLuint white_ = 0;
  GLuint samplers_[2] = {0, 0};  // nearest, bilinear
  GLint surface_location_ = -1;
  std::vector<GlVertex> vertices_;
  GLenum mode_ = GL_TRIANGLES;
  GLuint texture_ = 0;
  BlendCode code_ = 0;
  bool smooth_ = true;
};

// The GL equivalents of a blend code.
void ApplyBlendCode(BlendCode code);

}  // namespace platform
