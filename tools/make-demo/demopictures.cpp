/*
 * Every picture is painted in code from flat shapes, with no input files and no random numbers, so
 * each run gives the same pixels. A drawing function makes an opaque or a transparent image, wraps
 * it in a Canvas and paints from back to front; later shapes cover earlier ones, so the order of
 * the calls is part of the picture. All of the Canvas shapes end in Put, which blends one pixel.
 * DemoPictures calls the drawing functions in a fixed order and pairs each result with its media
 * name and file type.
 */
#include "tools/make-demo/demopictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>

namespace quendrel::demo {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kSkin{240, 200, 160};

// Factors above 1 are allowed and stop at 255, so brightening a light colour can shift its hue but
// cannot wrap around.
Rgb Scaled(Rgb c, double f) {
  auto s = [f](int v) { return std::clamp(static_cast<int>(std::lround(v * f)), 0, 255); };
  return {s(c.r), s(c.g), s(c.b)};
}

// Unlike Scaled this does not clamp, so t has to stay within 0..1.
Rgb Mix(Rgb a, Rgb b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Draws over a picture with coverage-weighted "over" blending; shapes are sampled 4 x 4 times
// per pixel so that their edges are smooth.
class Canvas {
 public:
  // Only a reference is kept, so the image must outlive the canvas, and drawing changes the
  // caller's image directly.
  explicit Canvas(platform::Image& image) : image_(image) {}

  int width() const { return image_.width; }
  int height() const { return image_.height; }

  void Put(int x, int y, Rgb c, double alpha = 1.0) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || alpha <= 0.0) return;
    std::uint8_t* p = image_.pixel(x, y);
    // Colours are stored unmultiplied, so the blend is divided by the resulting alpha. Half
    // coverage on a transparent pixel gives out = 0.5: the full colour with alpha 128, and no dark
    // fringe. On an opaque pixel it gives an even mix that stays opaque. The early return for
    // alpha 0 also keeps out from being 0 here.
    const double under = p[3] / 255.0;
    const double out = alpha + under * (1.0 - alpha);
    const int rgb[3] = {c.r, c.g, c.b};
    for (int k = 0; k < 3; ++k) {
      const double v = (rgb[k] * alpha + p[k] * under * (1.0 - alpha)) / out;
      p[k] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
    }
    p[3] = static_cast<std::uint8_t>(std::lround(out * 255.0));
  }

  // Every pixel of the picture from a function of its position.
  void Fill(const std::function<Rgb(int x, int y)>& paint) {
    for (int y = 0; y < image_.height; ++y)
      for (int x = 0; x < image_.width; ++x) Put(x, y, paint(x, y));
  }

  // The pixels of [x0, x1) x [y0, y1).
  void Rect(int x0, int y0, int x1, int y1, Rgb c, double alpha = 1.0) {
    // Whole pixels without edge smoothing: at alpha 1 the colour arrives unchanged, which the
    // exact colours of demolook.h rely on. A box with its ends swapped draws nothing.
    for (int y = std::max(y0, 0); y < std::min(y1, image_.height); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, image_.width); ++x) Put(x, y, c, alpha);
  }

  // A shape given by an inside test on real coordinates, within the box [x0, x1) x [y0, y1).
  void Shape(double x0, double y0, double x1, double y1, Rgb c,
             const std::function<bool(double x, double y)>& inside, double alpha = 1.0) {
    // The box only limits which pixels are tested; it does not clip the shape. One extra column
    // and row are tested at the far edges, so a shape that must stop exactly at its box needs that
    // limit in its own test.
    const int left = std::max(0, static_cast<int>(std::floor(x0))), top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(image_.width, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(image_.height, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        // The samples lie at 0.125, 0.375, 0.625 and 0.875 in each direction. A pixel with 8 of
        // its 16 samples inside is drawn at half the given alpha.
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0) ? 1 : 0;
        if (hits > 0) Put(x, y, c, alpha * hits / 16.0);
      }
  }

  void Ellipse(double cx, double cy, double rx, double ry, Rgb c, double alpha = 1.0) {
    // Both radii must be above zero, since the test divides by them.
    Shape(cx - rx, cy - ry, cx + rx, cy + ry, c,
          [=](double x, double y) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
          },
          alpha);
  }

  // A stroke of radius r with round ends from (x0, y0) to (x1, y1).
  void Limb(double x0, double y0, double x1, double y1, double r, Rgb c) {
    const double dx = x1 - x0, dy = y1 - y0, length2 = dx * dx + dy * dy;
    Shape(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r, c,
          [=](double x, double y) {
            // t is the nearest place on the segment, held to 0..1, which makes the ends round.
            // From (18, 18) to (34, 34), the point (40, 40) gives 704 / 512 = 1.375, cut to 1, so
            // its distance is measured from (34, 34). Equal end points give a plain disc instead
            // of a division by zero.
            const double t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0) : 0.0;
            const double ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
            return ex * ex + ey * ey <= r * r;
          });
  }

  void Polygon(const std::vector<std::pair<double, double>>& points, Rgb c) {
    // The bounding box starts inside out, so an empty list leaves no pixels to test.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const auto& [x, y] : points) {
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    Shape(x0, y0, x1, y1, c, [&](double x, double y) {
      bool in = false;
      // Even-odd rule: each edge crossed to the right of the point flips the answer, so the
      // corners may run either way round. Starting j at the last point closes the outline. The
      // first condition also rules out level edges, for which the division would be by zero.
      for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const auto [xi, yi] = points[i];
        const auto [xj, yj] = points[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
      }
      return in;
    });
  }

 private:
  platform::Image& image_;
};

platform::Image Transparent(int w, int h) {
  platform::Image image = platform::MakeImage(w, h);
  // Clears the fourth byte of each pixel, its alpha. Put gives such a pixel no weight, so the
  // colour left in it never shows in a blend.
  for (std::size_t k = 3; k < image.pixels.size(); k += 4) image.pixels[k] = 0;
  return image;
}

// A stable small variation per tile, -1..1.
double Jitter(int a, int b) {
  // Unsigned arithmetic lets the products wrap and accepts the negative tile columns left of the
  // floor's middle. The result depends on a and b alone, so all pixels of one tile get the same
  // shade.
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093U ^ static_cast<std::uint32_t>(b) * 19349663U;
  h ^= h >> 13;
  h *= 0x5bd1e995U;
  h ^= h >> 15;
  return (h % 2001) / 1000.0 - 1.0;
}

// A floor seen in perspective, horizon at `horizon`: the tile under a pixel and where in it.
struct FloorPoint {
  int u, v;           // tile column and row
  double fu, fv;      // position inside the tile, 0..1
  double nearness;    // 0 at the top of the floor, 1 at the bottom of the picture
};

FloorPoint FloorAt(double x, double y, int top, int bottom, double horizon, double tile) {
  // y must be below the horizon, that is larger, or the depth is infinite or negative. In the hall
  // (horizon 170, tile 2) the depth is 20 at y = 300 and about 8.4 at y = 480, so a tile grows
  // from 42 to about 100 pixels wide.
  const double depth = 2600.0 / (y - horizon);
  const double across = (x - 320.0) * depth / 420.0;
  const double u = across / tile, v = depth / tile;
  // floor, not a plain cast: columns left of x = 320 are negative, and rounding towards zero would
  // merge columns -1 and 0 into one double tile.
  return {static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)), u - std::floor(u), v - std::floor(v),
          (y - top) / static_cast<double>(bottom - top)};
}

// The floor's colour at a pixel, sampled 2 x 2 times.
template <class Tile>
Rgb FloorPixel(int x, int y, int top, int bottom, double horizon, double tile, const Tile& colour) {
  int r = 0, g = 0, b = 0;
  for (int s = 0; s < 4; ++s) {
    // s = 0..3 walks the four offsets 0.25 and 0.75 in x and y. Averaging them softens the joints,
    // which are thinner than a pixel far away. Brightness rises from 0.72 at the wall to 1 at the
    // front.
    const FloorPoint p = FloorAt(x + 0.25 + 0.5 * (s % 2), y + 0.25 + 0.5 * (s / 2), top, bottom, horizon, tile);
    const Rgb c = Scaled(colour(p), 0.72 + 0.28 * p.nearness);
    r += c.r, g += c.g, b += c.b;
  }
  return {r / 4, g / 4, b / 4};
}

// ---- rooms ----

platform::Image Hall() {
  platform::Image image = platform::MakeImage(640, 480);
  Canvas c(image);
  // Wall brightness peaks at 1.28 at (316, 140) and is back to 1 from 170 pixels away; at 85
  // pixels it is 1.14.
  const auto lampLight = [](int x, int y) {
    const double d = std::hypot(x - 316.0, y - 140.0);
    return 1.0 + 0.28 * std::max(0.0, 1.0 - d / 170.0);
  };
  // Darkens towards the edges: 1 at (320, 220), about 0.44 in the bottom corners.
  const auto vignette = [](int x, int y) {
    const double dx = (x - 320.0) / 320.0, dy = (y - 220.0) / 260.0;
    return 1.0 - 0.28 * (dx * dx + dy * dy);
  };
  c.Fill([&](int x, int y) -> Rgb {
    if (y < 300) {
      Rgb wall = (x / 24) % 2 == 0 ? Rgb{128, 70, 52} : Rgb{138, 78, 58};
      if (y < 12) wall = {92, 52, 38};
      else if (y < 16) wall = {150, 110, 70};
      // The tests on y run from general to special, and a later one overrides the stripes chosen
      // above it.
      if (y >= 236 && y < 242) wall = {72, 42, 24};
      if (y >= 242 && y < 292) {
        // The panelling repeats every 80 pixels. At x = 91, y = 260, px is 11: past the 10-pixel
        // frame but inside the 2-pixel edge, so the dark edge colour is chosen.
        const int px = x % 80;
        const bool frame = px < 10 || px >= 70 || y < 250 || y >= 284;
        const bool edge = !frame && (px < 12 || px >= 68 || y < 252 || y >= 282);
        wall = frame ? Rgb{104, 64, 38} : edge ? Rgb{80, 48, 28} : Rgb{114, 72, 44};
      }
      if (y >= 292) wall = {56, 34, 20};
      return Scaled(wall, lampLight(x, y) * vignette(x, y));
    }
    const Rgb floor = FloorPixel(x, y, 300, 480, 170.0, 2.0, [](const FloorPoint& p) {
      const bool joint = p.fu < 0.02 || p.fv < 0.03;
      const Rgb light{204, 188, 154}, dark{112, 88, 66};
      // The remainder is compared with 0 because an odd negative sum gives -1, not 1, in C++.
      return joint ? Rgb{70, 54, 40} : (p.u + p.v) % 2 == 0 ? light : dark;
    });
    return Scaled(floor, vignette(x, y));
  });
  // The rug in the middle of the floor, with a golden border.
  c.Ellipse(330, 418, 170, 44, {96, 24, 30});
  // Each smaller ellipse leaves a ring of the one below: 162 over 170 keeps 8 pixels of dark rim
  // at the sides, and 39 over 44 keeps 5 at front and back.
  c.Ellipse(330, 418, 162, 39, {188, 148, 62});
  c.Ellipse(330, 418, 154, 35, {134, 30, 38});
  c.Ellipse(330, 418, 96, 20, {160, 52, 48});
  c.Ellipse(330, 418, 60, 12, {188, 148, 62});
  // The window with its curtains; the glass is the sky.
  c.Rect(20, 86, 190, 90, {60, 40, 30});
  c.Rect(40, 96, 170, 222, {226, 216, 196});
  // Drawn after Fill, so neither lamp light nor vignette touches it and the sky keeps its exact
  // colour. The bars, clouds and curtains that follow leave at least 26 clean pixels on each side
  // of the sky point; moving them must keep that distance.
  c.Rect(46, 102, 164, 216, {kHallSky.r, kHallSky.g, kHallSky.b});
  c.Ellipse(134, 196, 22, 7, {236, 242, 250});
  c.Ellipse(150, 190, 14, 6, {236, 242, 250});
  c.Rect(103, 102, 107, 216, {226, 216, 196});
  c.Rect(46, 157, 164, 161, {226, 216, 196});
  c.Rect(36, 222, 174, 228, {200, 190, 170});
  // The curtains come last because they overlap the window: the left one covers x = 24..47, the
  // right one 164..187.
  for (int side = 0; side < 2; ++side) {
    const int left = side == 0 ? 24 : 164;
    for (int fold = 0; fold < 4; ++fold) {
      const Rgb cloth = fold % 2 == 0 ? Rgb{46, 96, 64} : Rgb{36, 78, 52};
      c.Rect(left + fold * 6, 90, left + fold * 6 + 6, 234, cloth);
    }
  }
  // A painting of a landscape.
  c.Rect(360, 112, 444, 184, {178, 140, 58});
  c.Rect(366, 118, 438, 178, {150, 190, 226});
  c.Ellipse(420, 134, 8, 8, {250, 230, 140});
  // The hills' centres lie below the painting. The limits in the test are needed because Shape
  // also tries column 438 and row 178, which belong to the golden frame.
  const auto hill = [&](double cx, double cy, double rx, double ry, Rgb colour) {
    c.Shape(366, 118, 438, 178, colour, [=](double x, double y) {
      const double dx = (x - cx) / rx, dy = (y - cy) / ry;
      return x < 438 && y < 178 && dx * dx + dy * dy <= 1.0;
    });
  };
  hill(384, 182, 44, 30, {86, 140, 70});
  hill(430, 186, 40, 24, {70, 120, 60});
  // The lamp's bracket under the lamp, and the door's frame around the door.
  c.Rect(312, 166, 320, 178, {50, 44, 40});
  c.Rect(300, 176, 332, 180, {50, 44, 40});
  c.Rect(470, 130, 570, 300, {70, 44, 26});
  c.Rect(476, 136, 564, 300, {46, 28, 16});
  return image;
}

platform::Image Cellar() {
  platform::Image image = platform::MakeImage(640, 480);
  Canvas c(image);
  // Full light within 130 pixels of x = 330, falling to about 0.53 at the left edge of the
  // picture.
  const auto dim = [](int x) { return 1.0 - 0.45 * std::max(0.0, std::abs(x - 330.0) - 130.0) / 190.0; };
  c.Fill([&](int x, int y) -> Rgb {
    if (y < 300) {
      const int row = y / 40;
      // Odd rows are moved by half a stone. The stone point (330, 60) is in row 1 with shifted =
      // 370, so 50 pixels into stone 4 and clear of the mortar; dim is 1 there, and only the 5
      // percent of Jitter changes the colour.
      const int shifted = x + (row % 2) * 40;
      const int brick = shifted / 80;
      const bool mortar = y % 40 < 3 || shifted % 80 < 3;
      const Rgb stone = Scaled(kCellarStone, 1.0 + 0.05 * Jitter(brick, row));
      return Scaled(mortar ? Rgb{50, 48, 46} : stone, dim(x));
    }
    const Rgb floor = FloorPixel(x, y, 300, 480, 150.0, 2.4, [](const FloorPoint& p) {
      const bool joint = p.fu < 0.025 || p.fv < 0.035;
      return joint ? Rgb{34, 32, 30} : Scaled({74, 70, 64}, 1.0 + 0.08 * Jitter(p.u, p.v));
    });
    return Scaled(floor, dim(x));
  });
  // Barrels on the left, the stairs up to the hall on the right.
  for (int b = 0; b < 2; ++b) {
    const double cx = 70 + b * 70;
    c.Ellipse(cx, 262, 32, 44, {96, 62, 34});
    c.Rect(static_cast<int>(cx) - 31, 240, static_cast<int>(cx) + 31, 245, {50, 44, 40});
    c.Rect(static_cast<int>(cx) - 31, 278, static_cast<int>(cx) + 31, 283, {50, 44, 40});
    c.Ellipse(cx, 222, 22, 6, {120, 82, 46});
  }
  for (int step = 0; step < 6; ++step) {
    // Each step is 12 pixels lower, 6 wider and a little darker than the one above. The first
    // starts at y = 228, where the doorway ends, and the last ends at 300, where the floor begins.
    const int top = 228 + step * 12;
    c.Rect(512 - step * 6, top, 628, top + 12, {104 - step * 4, 96 - step * 4, 88 - step * 4});
    c.Rect(512 - step * 6, top, 628, top + 2, {130, 122, 112});
  }
  c.Rect(516, 60, 624, 228, {40, 36, 34});
  return image;
}

// The task bar at the bottom of the screen: a handle on its top edge, which stays in view while
// the bar is down, and eight slots for the inventory's items (50 x 50 from (30 + 60 k, 25)).
platform::Image Taskbar() {
  platform::Image image = Transparent(640, 80);
  Canvas c(image);
  c.Shape(270, 0, 370, 22, {58, 36, 22}, [](double x, double y) {
    const double rx = std::max({276 - x, x - 364, 0.0}), ry = std::max(6 - y, 0.0);
    return x >= 270 && x <= 370 && rx * rx + ry * ry <= 36;
  });
  c.Polygon({{310, 14}, {320, 5}, {330, 14}}, {214, 176, 70});
  // The bar overlaps the handle's last two rows, which hides the seam. At 0.92 the bar lets a
  // little of the scene through, while the slots drawn on it are opaque.
  c.Rect(0, 20, 640, 80, {58, 36, 22}, 0.92);
  c.Rect(0, 20, 640, 23, {120, 82, 46});
  for (int k = 0; k < 8; ++k) {
    const int x = 30 + 60 * k;
    // The well is 52 pixels wide and high, one more than the 50 x 50 item on each side, inside a
    // 2-pixel border.
    c.Rect(x - 3, 22, x + 53, 78, {34, 20, 12});
    c.Rect(x - 1, 24, x + 51, 76, {80, 54, 32});
  }
  return image;
}

// ---- characters ----

enum class Facing { Front, Back, Right };
enum class Pose { Stand, Walk1, Walk2, Talk, Take };

// DemoPictures fills this by position. The four colours share one type, so changing their order
// here would compile and silently recolour both figures.
struct Figure {
  Rgb coat, legs, hair, shoes;
  bool robe;   // a long robe over the legs
  bool beard;
};

// A 48 x 96 character frame, the feet at (24, 94).
platform::Image FigureFrame(const Figure& f, Facing facing, Pose pose) {
  platform::Image image = Transparent(48, 96);
  Canvas c(image);
  const bool side = facing == Facing::Right;
  // The sign chooses the leading leg, so one set of formulas draws both steps, and 0 gives the
  // standing pose.
  const double stride = pose == Pose::Walk1 ? 1.0 : pose == Pose::Walk2 ? -1.0 : 0.0;
  // Taking lowers the shoulders and the head by 6 pixels; the coat's lower edge and the feet stay
  // put.
  const double bend = pose == Pose::Take ? 6.0 : 0.0;
  // Sleeves and hem use this darker shade, so they do not count as coat colour: the hero's {40,
  // 80, 200} becomes {28, 56, 140}.
  const Rgb dark = Scaled(f.coat, 0.7);
  // Legs and shoes.
  if (!f.robe) {
    if (side) {
      // The far leg is drawn first and darker, so that the near one passes in front of it. With
      // stride 1 their feet are at x = 31 and 17.
      c.Limb(23, 62, 23 + 8 * stride, 89, 4.2, Scaled(f.legs, 0.8));
      c.Limb(25, 62, 25 - 8 * stride, 89, 4.2, f.legs);
      c.Ellipse(26 + 8 * stride, 91, 6, 3.2, f.shoes);
      c.Ellipse(28 - 8 * stride, 91, 6, 3.2, f.shoes);
    } else {
      // From the front a step is a raised foot: lift = 4 raises only the leg at x = 19, lift = -4
      // only the one at x = 29.
      const double lift = 4.0 * stride;
      c.Limb(19, 62, 19, 89 - std::max(0.0, lift), 4.2, f.legs);
      c.Limb(29, 62, 29, 89 - std::max(0.0, -lift), 4.2, f.legs);
      c.Ellipse(18, 91 - std::max(0.0, lift), 5.5, 3.2, f.shoes);
      c.Ellipse(30, 91 - std::max(0.0, -lift), 5.5, 3.2, f.shoes);
    }
  }
  // Body: a coat (rows 30..64) or a robe down to the feet.
  if (f.robe) {
    c.Polygon({{14, 32}, {34, 32}, {40, 92}, {8, 92}}, f.coat);
    c.Rect(8, 88, 40, 93, dark);
  } else {
    // Drawn after the legs, whose tops at y = 62 it covers. As with the task bar's handle only the
    // upper corners are round, here with radius 5.
    c.Shape(side ? 15 : 12, 28 + bend, side ? 33 : 36, 66, f.coat, [&](double x, double y) {
      const double l = side ? 15 : 12, r = side ? 33 : 36, t = 28 + bend, b = 66;
      const double rx = std::max({l + 5 - x, x - (r - 5), 0.0}), ry = std::max({t + 5 - y, 0.0});
      return x >= l && x <= r && y >= t && y <= b && rx * rx + ry * ry <= 25;
    });
    c.Rect(side ? 15 : 12, 60, side ? 33 : 36, 64, dark);
  }
  // Arms.
  const double swing = side ? 7 * stride : 0;
  if (pose == Pose::Take) {
    // The arms start at the bent shoulder and reach down to y = 70. From the side a single arm is
    // drawn.
    c.Limb(side ? 24 : 14, 36 + bend, side ? 38 : 16, 70, 3.6, dark);
    if (!side) c.Limb(34, 36 + bend, 32, 70, 3.6, dark);
    c.Ellipse(side ? 38 : 16, 72, 3.6, 3.6, kSkin);
    if (!side) c.Ellipse(32, 72, 3.6, 3.6, kSkin);
  } else if (side) {
    c.Limb(24, 36, 24 - swing, 58, 3.6, dark);
    c.Ellipse(24 - swing, 60, 3.6, 3.6, kSkin);
  } else {
    c.Limb(13, 34, 10, 58, 3.6, dark);
    c.Limb(35, 34, 38, 58, 3.6, dark);
    c.Ellipse(10, 60, 3.6, 3.6, kSkin);
    c.Ellipse(38, 60, 3.6, 3.6, kSkin);
  }
  // Head, hair, face.
  const double hy = 16 + bend;
  // The face is placed relative to hy, so a bend moves it as a whole. hy is 16 or 22, so the casts
  // lose nothing.
  c.Rect(21, static_cast<int>(hy) + 8, 27, static_cast<int>(hy) + 14, kSkin);
  c.Ellipse(24, hy, 11, 12, kSkin);
  if (facing == Facing::Back) {
    c.Ellipse(24, hy - 1, 11.5, 11.5, f.hair);
  } else {
    c.Shape(12, hy - 13, 36, hy - 2, f.hair, [&](double x, double y) {
      const double dx = (x - 24) / 11.5, dy = (y - hy) / 12.5;
      return dx * dx + dy * dy <= 1.0 && y < hy - 4 + (side && x < 22 ? 8 : 0);
    });
    // The beard goes before the mouth, so an open mouth shows on top of it. A bearded figure that
    // is not talking gets no mouth line.
    if (f.beard) c.Polygon({{side ? 20.0 : 14.0, hy + 3}, {34, hy + 3}, {side ? 30.0 : 24.0, hy + 24}}, {236, 236, 230});
    const Rgb eye{30, 30, 40};
    if (side) {
      c.Ellipse(30, hy - 1, 1.6, 1.8, eye);
      c.Ellipse(35.5, hy + 2, 2, 2.2, kSkin);
    } else {
      c.Ellipse(20, hy - 1, 1.6, 1.8, eye);
      c.Ellipse(28, hy - 1, 1.6, 1.8, eye);
    }
    const double mx = side ? 31 : 24;
    if (pose == Pose::Talk) {
      c.Ellipse(mx, hy + 6, side ? 2.2 : 3.2, 2.4, {120, 30, 40});
    } else if (!f.beard) {
      c.Rect(static_cast<int>(mx) - (side ? 1 : 3), static_cast<int>(hy) + 6, static_cast<int>(mx) + (side ? 2 : 3),
             static_cast<int>(hy) + 7, {150, 70, 70});
    }
  }
  return image;
}

// ---- objects, items and cursors ----

platform::Image Door(bool open) {
  // Both states have the same size, so one can take the other's place without moving.
  platform::Image image = platform::MakeImage(80, 160);
  Canvas c(image);
  if (open) {
    c.Fill([](int, int y) { return Scaled({40, 30, 22}, 0.5 + 0.5 * y / 160.0); });
    for (int step = 0; step < 5; ++step) c.Rect(14, 96 + step * 13, 80, 98 + step * 13, {70, 56, 42});
    c.Rect(0, 0, 12, 160, {122, 74, 38});
    c.Rect(10, 0, 12, 160, {70, 40, 20});
    return image;
  }
  // Two of every 16 columns are a little less green, which gives the seams between the boards.
  c.Fill([](int x, int) { return Rgb{122, 74 + (x % 16 < 2 ? -10 : 0), 38}; });
  for (int panel = 0; panel < 2; ++panel) {
    const int top = 12 + panel * 74;
    c.Rect(10, top, 70, top + 62, {96, 56, 28});
    c.Rect(14, top + 4, 66, top + 58, {132, 82, 42});
  }
  c.Ellipse(66, 84, 4.5, 4.5, {214, 176, 70});
  c.Rect(0, 0, 80, 3, {80, 46, 22});
  return image;
}

// The lamp's flame and glow, drawn for additive blending (black adds nothing).
platform::Image Lamp(double size) {
  platform::Image image = platform::MakeImage(32, 48);
  Canvas c(image);
  c.Fill([size](int x, int y) {
    // A smaller size makes the distance grow faster. The glow reaches black 16 pixels to the side
    // at size 1 and 14.4 at 0.9; squaring it below makes the fade gentle near the rim.
    const double d = std::hypot((x - 15.5) / 16.0, (y - 30.0) / 22.0) / size;
    const double glow = std::max(0.0, 1.0 - d);
    return Scaled({250, 200, 90}, glow * glow);
  });
  c.Ellipse(15.5, 28, 4 * size, 9 * size, {255, 236, 170});
  c.Ellipse(15.5, 31, 2 * size, 4 * size, {255, 255, 230});
  return image;
}

// Each edge shape is drawn before a thinner gold one, leaving an outline. Put can only add cover,
// never take it away, so the hole is cut at the end by writing alpha 0 straight into the pixels.
platform::Image Key() {
  platform::Image image = Transparent(40, 40);
  Canvas c(image);
  const Rgb gold{214, 176, 60}, edge{130, 96, 30};
  c.Ellipse(12, 12, 10, 10, edge);
  c.Ellipse(12, 12, 8.5, 8.5, gold);
  c.Limb(18, 18, 34, 34, 3.2, edge);
  c.Limb(18, 18, 34, 34, 2.0, gold);
  c.Limb(27, 33, 31, 29, 2.6, gold);
  c.Limb(31, 37, 35, 33, 2.6, gold);
  // The key's hole stays transparent.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (std::hypot(x + 0.5 - 12, y + 0.5 - 12) < 4.0) image.pixel(x, y)[3] = 0;
  return image;
}

platform::Image OilCan() {
  platform::Image image = Transparent(40, 40);
  Canvas c(image);
  // The spout and the round handle come before the body, which hides their lower ends.
  c.Limb(30, 22, 38, 8, 2.2, {90, 90, 96});
  c.Ellipse(18, 14, 8, 8, {40, 80, 50});
  c.Shape(6, 14, 32, 38, {60, 124, 72}, [](double x, double y) { return x >= 7 && x <= 31 && y >= 15 && y <= 38; });
  c.Rect(7, 24, 32, 28, {200, 180, 70});
  c.Rect(14, 10, 22, 16, {90, 90, 96});
  return image;
}

platform::Image Painting() {
  platform::Image image = platform::MakeImage(72, 60);
  Canvas c(image);
  c.Fill([](int, int y) { return Mix({70, 90, 150}, {220, 150, 110}, y / 60.0); });
  c.Ellipse(46, 26, 9, 9, {250, 210, 120});
  // The hills are centred below the bottom edge, so just their tops show. The frame is painted
  // last to cut everything off cleanly.
  c.Ellipse(20, 62, 40, 22, {50, 80, 60});
  c.Ellipse(60, 64, 30, 18, {40, 66, 52});
  c.Rect(0, 0, 72, 5, {186, 148, 62});
  c.Rect(0, 55, 72, 60, {150, 118, 50});
  c.Rect(0, 0, 5, 60, {176, 140, 58});
  c.Rect(67, 0, 72, 60, {160, 126, 52});
  return image;
}

// Most shapes are drawn in black and then smaller in a light colour, which gives an outline. An
// unknown kind returns a fully transparent picture.
platform::Image Cursor(const std::string& kind) {
  platform::Image image = Transparent(32, 32);
  Canvas c(image);
  if (kind == "arrow") {
    c.Polygon({{0, 0}, {0, 26}, {7, 20}, {12, 31}, {17, 29}, {12, 18}, {21, 18}}, kBlack);
    c.Polygon({{2, 4}, {2, 21}, {7.5, 16.5}, {13, 28}, {15, 27}, {9.5, 16}, {16, 16}}, kWhite);
  } else if (kind == "look") {
    c.Ellipse(16, 16, 15, 9, kBlack);
    c.Ellipse(16, 16, 13.5, 7.5, kWhite);
    c.Ellipse(16, 16, 6, 6, {40, 110, 200});
    c.Ellipse(16, 16, 2.6, 2.6, kBlack);
  } else if (kind == "use") {
    const double pi = std::acos(-1.0);
    c.Shape(0, 0, 32, 32, kBlack, [pi](double x, double y) {
      const double r = std::hypot(x - 16, y - 16), a = std::atan2(y - 16, x - 16);
      // The circle is split into eight parts of 45 degrees, half tooth and half gap. An angle of
      // -pi/16 leaves pi/16, below pi/8, so radius 15.5; +pi/16 leaves 3 pi/16, so 12. Adding pi
      // first keeps fmod's result from being negative.
      return r < (std::fmod(a + pi + pi / 8, pi / 4) < pi / 8 ? 15.5 : 12.0);
    });
    c.Shape(0, 0, 32, 32, {190, 196, 206}, [pi](double x, double y) {
      const double r = std::hypot(x - 16, y - 16), a = std::atan2(y - 16, x - 16);
      return r < (std::fmod(a + pi + pi / 8, pi / 4) < pi / 8 ? 14.0 : 10.5) && r > 4.5;
    });
  } else if (kind == "take") {
    // All black strokes must be down before any skin is drawn, or the outline of one finger would
    // cut across its neighbour.
    for (int pass = 0; pass < 2; ++pass) {
      const Rgb colour = pass == 0 ? kBlack : kSkin;
      const double g = pass == 0 ? 1.4 : 0.0;
      c.Limb(7, 14, 7, 24, 3 + g, colour);
      c.Limb(12, 6, 12, 20, 3 + g, colour);
      c.Limb(17, 5, 17, 20, 3 + g, colour);
      c.Limb(22, 7, 22, 20, 3 + g, colour);
      c.Limb(27, 14, 22, 24, 3 + g, colour);
      c.Ellipse(15, 23, 10 + g, 8 + g, colour);
    }
  } else if (kind == "talk") {
    c.Polygon({{8, 22}, {4, 31}, {16, 24}}, kBlack);
    c.Ellipse(16, 13, 15.5, 12, kBlack);
    c.Ellipse(16, 13, 14, 10.5, kWhite);
    // The white tail comes after the white bubble, to break the black rim between the two.
    c.Polygon({{9, 21}, {7, 28}, {15, 22.5}}, kWhite);
    for (int d = 0; d < 3; ++d) c.Ellipse(10 + d * 6, 13, 2, 2, {40, 40, 40});
  }
  return image;
}

}  // namespace

std::vector<DemoPicture> DemoPictures() {
  std::vector<DemoPicture> pictures;
  // The image is taken by value and moved into the list, so its pixels are not copied again.
  const auto add = [&](const std::string& name, const char* ext, platform::Image image) {
    pictures.push_back({name, ext, std::move(image)});
  };
  add("hall", ".png", Hall());
  add("cellar", ".jpg", Cellar());
  add("taskbar", ".png", Taskbar());
  add("door", ".png", Door(false));
  add("dooropen", ".png", Door(true));
  add("lamp", ".png", Lamp(1.0));
  add("lamp2", ".png", Lamp(0.9));
  add("painting", ".png", Painting());

  const Figure hero{kHeroCoat, {60, 60, 72}, {96, 54, 22}, {52, 32, 20}, false, false};
  const Figure guide{kGuideRobe, {60, 60, 72}, {210, 210, 204}, {52, 32, 20}, true, true};
  const struct { const char* suffix; Facing facing; } views[] = {
      {"", Facing::Front}, {"back", Facing::Back}, {"right", Facing::Right}};
  for (const auto& view : views) {
    // Names are put together from view and pose, as in "herorightwalk1"; the front view adds
    // nothing.
    const std::string base = std::string("hero") + view.suffix;
    add(base, ".png", FigureFrame(hero, view.facing, Pose::Stand));
    add(base + "walk1", ".png", FigureFrame(hero, view.facing, Pose::Walk1));
    add(base + "walk2", ".png", FigureFrame(hero, view.facing, Pose::Walk2));
    // From behind no mouth is drawn, so a talking frame would be identical to the standing one.
    if (view.facing != Facing::Back) add(base + "talk", ".png", FigureFrame(hero, view.facing, Pose::Talk));
  }
  add("herotake", ".png", FigureFrame(hero, Facing::Front, Pose::Take));
  add("herorighttake", ".png", FigureFrame(hero, Facing::Right, Pose::Take));
  add("guide", ".png", FigureFrame(guide, Facing::Front, Pose::Stand));
  add("guidetalk", ".png", FigureFrame(guide, Facing::Front, Pose::Talk));
  add("guideright", ".png", FigureFrame(guide, Facing::Right, Pose::Stand));
  add("guiderighttalk", ".png", FigureFrame(guide, Facing::Right, Pose::Talk));

  add("key", ".png", Key());
  add("oil", ".png", OilCan());
  add("arrow", ".png", Cursor("arrow"));
  add("cursorlook", ".png", Cursor("look"));
  add("cursoruse", ".png", Cursor("use"));
  add("cursortake", ".png", Cursor("take"));
  add("cursortalk", ".png", Cursor("talk"));
  return pictures;
}

}  // namespace quendrel::demo
