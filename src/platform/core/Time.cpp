/*
 * Keeps the loop's clocks in one process-wide state that has no lock. BeginFrame works out the
 * frame's deltas and adds them to the scaled and unscaled clocks. BeginFixedStep and EndFixedStep
 * bracket a fixed step, and between them DeltaTime answers with the fixed step instead of the
 * frame's delta.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace tilvane::core {
namespace {

struct TimeState {
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  double time = 0.0;
  double unscaledTime = 0.0;
  float timeScale = 1.0f;
  float fixedDelta = 0.02f;
  float fixedTime = 0.0f;
  int targetFrameRate = -1;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::DeltaTime() {
  const auto& s = State();
  // The fixed step is returned as it stands, without the time scale.
  return s.inFixedStep ? s.fixedDelta : s.delta;
}
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
double Time::TimeSinceLevelStart() { return State().time; }
double Time::CurrentTime() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return State().unscaledTime; }
float Time::TimeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return State().fixedDelta; }
void Time::SetFixedDeltaTime(float step) { State().fixedDelta = std::max(0.0001f, step); }
float Time::FixedTime() { return State().fixedTime; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
std::int64_t Time::FrameCount() { return State().frameCount; }
bool Time::InFixedStep() { return State().inFixedStep; }

void Time::BeginFrame(float unscaledDt) {
  auto& s = State();
  // A negative step counts as zero, so neither clock runs backwards.
  s.unscaledDelta = std::max(0.0f, unscaledDt);
  // Scaled once per frame: 0.02 at scale 0.5 gives 0.01, and a later SetTimeScale shows from the
  // next BeginFrame.
  s.delta = s.unscaledDelta * s.timeScale;
  s.unscaledTime += s.unscaledDelta;
  s.time += s.delta;
  ++s.frameCount;
}

void Time::BeginFixedStep() {
  auto& s = State();
  s.inFixedStep = true;
  // Advanced before the step's own code, so the first step at the default length sees 0.02, not 0.
  s.fixedTime += s.fixedDelta;
}

void Time::EndFixedStep() { State().inFixedStep = false; }

void Time::Reset() { State() = TimeState{}; }

}  // namespace tilvane::core
