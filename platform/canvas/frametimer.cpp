/*
 * Turns clock readings into a frame rate and a number of logic steps. Idle and Process keep
 * separate start times, so neither disturbs the other's count.
 */
#include "platform/canvas/frametimer.h"

#include <chrono>
#include <cmath>

namespace platform {

double SteadyClock::Seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

FrameTimer::FrameTimer(const Clock& clock)
    : clock_(clock), last_process_(clock.Seconds()), rate_start_(last_process_) {}

void FrameTimer::Restart() {
  last_process_ = clock_.Seconds();
  rate_start_ = last_process_;
  ticks_ = 0;
  frames_ = 0;
  frame_rate_ = 0;
}

void FrameTimer::Idle(const std::function<void()>& onTimer) {
  const double now = clock_.Seconds();
  ++frames_;
  const double elapsed = now - rate_start_;
  if (elapsed >= 1.0) {
    frame_rate_ = static_cast<int>(std::lround(frames_ / elapsed));
    frames_ = 0;
    rate_start_ = now;
  }
  if (onTimer) onTimer();
}

int FrameTimer::Process(const std::function<void()>& onProcess) {
  const double now = clock_.Seconds();
  const double elapsed = now > last_process_ ? now - last_process_ : 0.0;
  // Moved on even when the speed is 0, so a stopped spell does not come back as steps later.
  last_process_ = now;
  if (!(speed_ > 0)) {
    ticks_ = 0;
    return 0;
  }
  ticks_ += elapsed * speed_;
  // A hair of slack so that a clock read in decimal steps (0.02 s at 50 a second) does not
  // land a whole tick short through rounding.
  const double whole = std::floor(ticks_ + 1e-9);
  // The slack can round up: 0.9999999999 ticks count as 1, and the negative remainder becomes 0.
  ticks_ = ticks_ - whole > 0 ? ticks_ - whole : 0.0;
  // Compared as a double, so a huge count is capped before the cast to int.
  const int steps = whole >= max_steps_ ? max_steps_ : static_cast<int>(whole);
  for (int i = 0; i < steps; ++i) {
    if (onProcess) onProcess();
  }
  return steps;
}

}  // namespace platform
