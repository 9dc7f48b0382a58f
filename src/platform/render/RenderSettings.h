// What the SDL renderer is set up with.
#pragma once
#include <string>

namespace tilvane::render {

struct RenderSettings {
  std::string title = "Tilvane";
  // Portrait, like a phone; the screen size follows the window's pixel size.
  int windowWidth = 540;
  int windowHeight = 960;
  bool vsync = true;
  // A font with Persian glyphs. When it cannot be opened, text is drawn as boxes.
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Empty: assets/sprites/catalogue.json.
  std::string spriteCataloguePath;
};

}  // namespace tilvane::render
