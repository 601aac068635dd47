#pragma once
// The frame timer: the application calls Idle once per idle pass (which calls the frame
// handler); the frame handler calls Process, which runs the logic step once for each whole
// tick due at Speed steps a second and keeps the fraction for the next call.
#include <functional>

namespace platform {

// Seconds from an arbitrary start, never going back; tests drive a fake one.
class Clock {
public:
  virtual ~Clock() = default;
  virtual double Seconds() const = 0;
};

class SteadyClock final : public Clock {
public:
  double Seconds() const override;
};

class FrameTimer {
public:
  // Steps a second at start; logic runs 50 steps a second unless the engine sets another speed.
  static constexpr double kDefaultSpeed = 50.0;
  // Most steps one Process call runs. Ticks beyond it are dropped (the fraction is kept), so a
  // machine that cannot keep up, above all at 10000 steps a second while a cutscene is
  // skipped, runs slower instead of falling ever further behind.
  static constexpr int kDefaultMaxSteps = 250;

  // The clock must outlive the timer. Time counts from construction.
  explicit FrameTimer(const Clock& clock);

  // Time counts from now on: the time before (a start-up after the timer was made) gives no
  // steps, and the frame rate is counted afresh.
  void Restart();

  // Steps a second; 0 or less stops the logic (the time passing is not kept).
  void SetSpeed(double stepsPerSecond) { speed_ = stepsPerSecond; }
  double Speed() const { return speed_; }
  void SetMaxSteps(int steps) { max_steps_ = steps < 1 ? 1 : steps; }
  int MaxSteps() const { return max_steps_; }

  // One idle pass: calls the frame handler and counts the frame for FrameRate.
  void Idle(const std::function<void()>& onTimer);
  // Calls `onProcess` once for each whole tick accumulated since the last call, at the speed
  // in force at this call; returns the number of steps run. A speed set by a step applies from
  // the next call.
  int Process(const std::function<void()>& onProcess);
  // Idle passes counted over the last whole second (0 during the first second).
  int FrameRate() const { return frame_rate_; }

private:
  const Clock& clock_;
  double speed_ = kDefaultSpeed;
  int max_steps_ = kDefaultMaxSteps;
  double last_process_;
  double ticks_ = 0;  // fraction of a tick carried over
  double rate_start_;
  int frames_ = 0;
  int frame_rate_ = 0;
};

}  // namespace platform
