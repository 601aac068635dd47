/*
 * Counts down each active bolt and, when its interval ends, saves its points and scatters new ones
 * around the straight line between its ends.
 */
#include "engine/logic/lightning.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "engine/logic/steprandom.h"
#include "engine/world/world.h"

namespace quenplay {

void AdvanceLightning(World& world, StepRandom& random) {
  for (int b = 1; b <= kLightningBolts; ++b) {
    LightningBolt& bolt = world.LightningBolts[b];
    if (!bolt.active) continue;
    // A countdown that was left at 0 or below restarts as well, so the bolt never freezes.
    if (--bolt.countdown > 0) continue;
    bolt.countdown = bolt.interval;
    bolt.previousPoints = bolt.points;
    // Keeps the writes below within the point table, whatever count is stored.
    const int count = std::clamp(bolt.count, 0, kBoltPoints);
    const double t = 1.0 / (count + 1);
    const double half = bolt.spread / 2.0;
    for (int i = 1; i <= count; ++i) {
      // With 3 points t is 0.25, so point 2 sits around 0.5; a draw of 70 shifts it to 0.55.
      const double f = i * t + static_cast<double>(random.Next(100) - 50) / 100.0 * t;
      const double x = bolt.x1 + (bolt.x2 - bolt.x1) * f + random.Next(bolt.spread) - half;
      const double y = bolt.y1 + (bolt.y2 - bolt.y1) * f + random.Next(bolt.spread) - half;
      bolt.points[i] = {static_cast<float>(x), static_cast<float>(y)};
    }
  }
}

}  // namespace quenplay
