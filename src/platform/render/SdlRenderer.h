// Draws the engine's frame with SDL2: world sprites and skeletons by sorting layer and order through the main camera, then
// every canvas by sort order (images from the sprite catalogue, labels with SDL2_ttf). Either in a window,
// whose events it turns into engine input, or offscreen on a software surface (no display needed), which is
// how headless screenshots and drawing tests work.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"
#include "platform/render/RenderSettings.h"

namespace tilvane::render {

class SpriteCatalogue;

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

class SdlRenderer final : public engine::IRenderer {
 public:
  // A window that fits the display at the reference aspect (see RenderSettings); null (with the reason in
  // the log) when there is no display or SDL cannot open one, so the caller can run headless.
  static std::unique_ptr<SdlRenderer> CreateWindowed(const RenderSettings& settings = {});
  // A software surface of width x height; null only if SDL cannot make one.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, const RenderSettings& settings = {});
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Sets the screen size to the drawing surface's, then draws and shows the frame.
  void Render(engine::Engine& engine) override;

  // Window events to the engine: the mouse as pointer 0 (in screen pixels of the reference resolution, y
  // from the bottom), keys, typed text to the focused input field, and a close request. Does nothing offscreen.
  void PumpEvents(engine::Engine& engine);
  bool QuitRequested() const;

  // The last frame drawn, as a PNG file. False (with the reason in the log) when it cannot be written.
  bool SaveScreenshot(const std::filesystem::path& path);
  // The last frame's pixels, RGBA rows from the top.
  bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height);
  // One pixel of the last frame at a screen point (origin at the bottom left, like the engine's screen).
  Rgba PixelAt(int x, int y);

  // Between window points (pixels from the window's top left) and screen points of the frame shown
  // letterboxed in it. Offscreen both are the surface's pixels.
  engine::Vector2 WindowToScreen(float x, float y) const;
  engine::Vector2 ScreenToWindow(engine::Vector2 screen) const;

  int Width() const;
  int Height() const;
  bool IsOffscreen() const;
  bool HasFont() const;
  long FramesDrawn() const;
  // How many pixels the last frame drew again: all of them when it was drawn whole, none when nothing
  // changed since the frame before (only what changed is drawn again).
  long LastFrameRedrawnPixels() const;
  // How many of the last frame's first items came from the kept backdrop (the start that frames have drawn
  // alike for a while) instead of being drawn again; 0 when none did.
  std::size_t LastFrameBackdropItems() const;
  const SpriteCatalogue& Catalogue() const;
  // Replaces the catalogue (tests, tools); textures made from the old one are dropped.
  void SetCatalogue(SpriteCatalogue catalogue);

 private:
  struct Impl;
  explicit SdlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> _impl;
};

}  // namespace tilvane::render
