// An engine for tests and benchmarks: manual clock, seeded random generator, null renderer, a fresh data
// folder (the application's data path, with the saved preferences opened there), and a frame driver.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Renderer.h"
#include "support/TempDir.h"

namespace tilvane::testing {

class Harness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit Harness(std::uint64_t seed = 1234);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  engine::Engine& Engine() { return *_engine; }
  core::ManualClock& Clock() { return _clock; }
  const std::filesystem::path& DataDir() const { return _dataDir.Path(); }
  engine::NullRenderer& Renderer() { return _renderer; }

  // Each frame also moves the manual clock on by the frame's time.
  void RunFrames(int frames, float dt = kFrame);
  void RunFor(double seconds, float dt = kFrame);
  // Runs frames until the predicate holds (checked before each frame); false when maxFrames ran out.
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 100000, float dt = kFrame);
  void Frame(float dt = kFrame);

 private:
  TempDir _dataDir;
  core::ManualClock _clock;
  core::ScopedClock _scopedClock;
  engine::NullRenderer _renderer;
  std::unique_ptr<engine::Engine> _engine;
};

}  // namespace tilvane::testing
