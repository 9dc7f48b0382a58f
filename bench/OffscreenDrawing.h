// Draws a harness's frames offscreen with the software renderer, at the reference size, while it lives; the
// harness's null renderer is back when it goes.
#pragma once
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/render/SdlRenderer.h"
#include "support/Harness.h"

namespace tilvane::bench {

class OffscreenDrawing {
 public:
  // Skips the benchmark with an error when no offscreen surface can be made: check `Drawing()` then.
  OffscreenDrawing(testing::Harness& harness, benchmark::State& state, int width = 720, int height = 1280)
      : _harness(harness), _renderer(render::SdlRenderer::CreateOffscreen(width, height)) {
    if (_renderer)
      _harness.Engine().SetRenderer(_renderer.get());
    else
      state.SkipWithError("no offscreen surface");
  }
  ~OffscreenDrawing() {
    if (_renderer) _harness.Engine().SetRenderer(&_harness.Renderer());
  }
  OffscreenDrawing(const OffscreenDrawing&) = delete;
  OffscreenDrawing& operator=(const OffscreenDrawing&) = delete;

  bool Drawing() const { return _renderer != nullptr; }
  render::SdlRenderer& Renderer() { return *_renderer; }

 private:
  testing::Harness& _harness;
  std::unique_ptr<render::SdlRenderer> _renderer;
};

}  // namespace tilvane::bench
