// Frame time as the loop sees it. Driven by the engine's frame, never by the wall clock inside a frame.
#pragma once
#include <cstdint>

namespace tilvane::core {

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double TimeSinceLevelStart();
  static double CurrentTime();            // scaled seconds since start-up
  static double UnscaledTime();           // unscaled seconds since start-up
  static double RealtimeSinceStartup();   // same as unscaled: the loop is the only clock
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float FixedTime();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static std::int64_t FrameCount();
  static bool InFixedStep();

  // Used by the loop only.
  static void BeginFrame(float unscaledDt);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void Reset();
};

}  // namespace tilvane::core
