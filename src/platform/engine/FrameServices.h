// The services below the engine that the frame drives: resumed routines and tweens.
#pragma once

namespace tilvane::engine {

struct FrameServices {
  // Binds the services to the calling (main) thread.
  static void Initialize();
  static void RunRoutines();
  static void RunTweens();
  static void KillTweensOf(const void* target);
  // Drops pending routines and running tweens (between tests, on restart).
  static void Reset();
};

}  // namespace tilvane::engine
