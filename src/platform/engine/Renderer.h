// What draws a frame. The null renderer draws nothing (headless runs and tests).
#pragma once

namespace tilvane::engine {

class Engine;

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  virtual void Render(Engine& engine) = 0;
};

class NullRenderer final : public IRenderer {
 public:
  void Render(Engine&) override { ++_frames; }
  long Frames() const { return _frames; }

 private:
  long _frames = 0;
};

}  // namespace tilvane::engine
