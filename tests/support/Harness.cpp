/*
 * Sets up the process-wide services around a test engine and drives it frame by frame. The
 * constructor resets them and opens the preferences before the engine is made; the destructor
 * drops the engine first, while they still stand. Every run method steps through Frame, which
 * moves the clock before the engine.
 */
#include "support/Harness.h"

#include "platform/core/Random.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/engine/FrameServices.h"

namespace tilvane::testing {

Harness::Harness(std::uint64_t seed) : _dataDir("tilvane-harness"), _scopedClock(_clock) {
  core::Time::Reset();
  core::Random::InitState(seed);
  engine::FrameServices::Reset();
  device::Application::Reset();
  device::Application::SetDataPath(_dataDir.Path());
  device::PlayerPrefs::Open(_dataDir.Path());
  _engine = std::make_unique<engine::Engine>();
  _engine->SetRenderer(&_renderer);
}

Harness::~Harness() {
  _engine.reset();
  engine::FrameServices::Reset();
  device::PlayerPrefs::Close();
  device::Application::Reset();
  core::Time::Reset();
}

void Harness::Frame(float dt) {
  _clock.AdvanceSeconds(dt);
  _engine->Frame(dt);
}

void Harness::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Frame(dt);
}

void Harness::RunFor(double seconds, float dt) {
  // Rounds to the nearest whole frame, so 1 second at 1/60 gives 60 frames even if the division
  // lands just below 60.
  const int frames = static_cast<int>(seconds / dt + 0.5);
  RunFrames(frames, dt);
}

bool Harness::RunUntil(const std::function<bool()>& predicate, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Frame(dt);
  }
  // The last frame may have met the condition, so it is checked once more.
  return predicate();
}

}  // namespace tilvane::testing
