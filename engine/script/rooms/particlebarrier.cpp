/*
 * Rasterises quadrilaterals into a mask of one byte per room pixel, stored row by row. Each
 * barrier shape gets two passes, a scanline fill by pixel centres and then its outline, because
 * the fill alone misses edge pixels whose centre lies outside and draws nothing for a shape
 * without area. Both passes write through Clear, which can only set 0, so overlapping shapes merge
 * and their order does not matter.
 */
#include "engine/script/rooms/particlebarrier.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace quenplay::script {

namespace {

constexpr int kBarrierStyle = 2;

class Mask {
 public:
  // The vector is borrowed and must already hold width times height bytes: Clear tests coordinates
  // against these two numbers, not against the vector's size.
  Mask(std::vector<std::uint8_t>& pixels, int width, int height)
      : pixels_(pixels), width_(width), height_(height) {}

  void Clear(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = 0;
  }

  // Every pixel whose centre lies inside the polygon (even-odd rule).
  void FillInside(const IntPoint (&corners)[4]) {
    int top = corners[0].y;
    int bottom = corners[0].y;
    for (const IntPoint& c : corners) {
      top = std::min(top, c.y);
      bottom = std::max(bottom, c.y);
    }
    // A shape wholly above or below the room ends up with top greater than bottom, and no row is
    // visited.
    top = std::max(top, 0);
    bottom = std::min(bottom, height_ - 1);
    std::vector<double> crossings;
    for (int y = top; y <= bottom; ++y) {
      // Corners have whole coordinates, so a row centre at .5 never meets one. Each row therefore
      // crosses the closed outline an even number of times, and level edges are skipped before the
      // division by b.y - ay.
      const double centre = y + 0.5;
      crossings.clear();
      for (int k = 0; k < 4; ++k) {
        const IntPoint& a = corners[k];
        const IntPoint& b = corners[(k + 1) % 4];
        if ((a.y <= centre) == (b.y <= centre)) continue;
        const double ax = a.x;
        const double ay = a.y;
        crossings.push_back(ax + (centre - ay) * (b.x - ax) / (b.y - ay));
      }
      std::sort(crossings.begin(), crossings.end());
      for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        // Clamping comes before the conversion to int, which is undefined for values out of range.
        // Crossings at 2.0 and 5.0 give from 2 and to 4, the pixels with centres 2.5 to 4.5.
        const double limit = width_ + 1.0;
        const int from =
            static_cast<int>(std::ceil(std::clamp(crossings[k] - 0.5, 0.0, limit)));
        const int to = std::min(
            width_ - 1,
            static_cast<int>(std::ceil(std::clamp(crossings[k + 1] - 0.5, -1.0, limit))) - 1);
        for (int x = from; x <= to; ++x) Clear(x, y);
      }
    }
  }

  // The outline, one pixel wide.
  void Outline(const IntPoint (&corners)[4]) {
    for (int k = 0; k < 4; ++k) ClippedLine(corners[k], corners[(k + 1) % 4]);
  }

 private:
  // The part of the line inside the mask (corners far outside the room cost nothing).
  void ClippedLine(IntPoint a, IntPoint b) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    // Each row holds p and q for one border; a point at t is inside while p * t <= q. With width
    // 10 and x running from -5 to 15, the left border gives t0 = 0.25 and the right one t1 = 0.7,
    // so x runs from 0 to 9.
    const double edges[4][2] = {{-dx, a.x - 0.0},
                                {dx, (width_ - 1.0) - a.x},
                                {-dy, a.y - 0.0},
                                {dy, (height_ - 1.0) - a.y}};
    for (const auto& [p, q] : edges) {
      // The line is parallel to this border: it is either outside for its whole length or not
      // limited by it.
      if (p == 0.0) {
        if (q < 0.0) return;
        continue;
      }
      const double t = q / p;
      if (p < 0.0) {
        t0 = std::max(t0, t);
      } else {
        t1 = std::min(t1, t);
      }
      if (t0 > t1) return;
    }
    const auto at = [&](double t) {
      return IntPoint{static_cast<int>(std::lround(a.x + t * dx)),
                      static_cast<int>(std::lround(a.y + t * dy))};
    };
    Line(at(t0), at(t1));
  }

  void Line(IntPoint a, IntPoint b) {
    const int dx = std::abs(b.x - a.x);
    const int dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1;
    const int sy = a.y < b.y ? 1 : -1;
    // Integer line stepping with dy held negative. From (0,0) to (3,1) it clears (0,0), (1,0),
    // (2,1) and (3,1).
    int error = dx + dy;
    for (;;) {
      Clear(a.x, a.y);
      if (a.x == b.x && a.y == b.y) return;
      // Taken once for both tests, so that a single step can move in x and y together.
      const int twice = 2 * error;
      if (twice >= dy) {
        error += dy;
        a.x += sx;
      }
      if (twice <= dx) {
        error += dx;
        a.y += sy;
      }
    }
  }

  std::vector<std::uint8_t>& pixels_;
  int width_;
  int height_;
};

}  // namespace

void PrepareParticleBarrier(World& world, int room) {
  ViewState& view = world.view;
  view.ParticleBarrier = false;
  view.ParticleBarrierWidth = 0;
  view.ParticleBarrierMask.clear();
  view.ParticleBarrierMask.shrink_to_fit();
  const World& read = world;
  const Rroom& r = read.Rooms[room];
  bool any = false;
  for (int s = 1; s <= kFxShapes; ++s) {
    any = any || (r.fxShapes[s].active && r.fxShapes[s].style == kBarrierStyle);
  }
  // Leaves the flag false and the mask empty, as reset above, so no mask is allocated for a room
  // without a barrier or without an area.
  if (!any || r.width <= 0 || r.height <= 0) return;
  view.ParticleBarrierMask.assign(
      static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height), 1);
  view.ParticleBarrierWidth = r.width;
  view.ParticleBarrier = true;
  Mask mask(view.ParticleBarrierMask, r.width, r.height);
  for (int s = 1; s <= kFxShapes; ++s) {
    const Rfxshape& shape = r.fxShapes[s];
    if (!shape.active || shape.style != kBarrierStyle) continue;
    // Copies the 1-based corners to a 0-based array; their order is the order of the edges, with
    // the fourth joined back to the first.
    const IntPoint corners[4] = {shape.corners[1], shape.corners[2], shape.corners[3],
                                 shape.corners[4]};
    mask.FillInside(corners);
    mask.Outline(corners);
  }
}

}  // namespace quenplay::script
