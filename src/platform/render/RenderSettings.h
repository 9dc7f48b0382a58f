// What the SDL renderer is set up with.
#pragma once
#include <string>

namespace tilvane::render {

struct RenderSettings {
  std::string title = "Tilvane";
  // The game's reference resolution (portrait, like a phone). A window draws its frames at this size and
  // shows them letterboxed in a resizable window that fits the display, so the screen, and the pointer
  // positions of scripts and tests, are in this resolution whatever the window's size.
  int referenceWidth = 720;
  int referenceHeight = 1280;
  // The largest share of the display's usable height that a new window takes.
  float displayShare = 0.9f;
  bool vsync = true;
  // A font with Persian glyphs. When it cannot be opened, text is drawn as boxes.
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Empty: assets/sprites/catalogue.json.
  std::string spriteCataloguePath;
};

}  // namespace tilvane::render
