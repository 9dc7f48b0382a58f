#include "platform/render/SdlDraw.h"

#include <algorithm>
#include <cmath>

namespace tilvane::render {

SDL_Color SdlDraw::ToSdl(engine::Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void SdlDraw::AddVertex(std::vector<SDL_Vertex>& out, engine::Vector2 screen, float u, float v, SDL_Color color, int screenHeight) {
  out.push_back({{screen.x, static_cast<float>(screenHeight) - screen.y}, color, {u, v}});
}

void SdlDraw::Quad(DrawList& out, SDL_Texture* texture, const engine::Vector2 c[4], float u0, float v0, float u1, float v1,
                   SDL_Color color, int screenHeight) {
  const float h = static_cast<float>(screenHeight);
  const SDL_Vertex vertices[4] = {
      {{c[0].x, h - c[0].y}, color, {u0, v1}},
      {{c[1].x, h - c[1].y}, color, {u0, v0}},
      {{c[2].x, h - c[2].y}, color, {u1, v0}},
      {{c[3].x, h - c[3].y}, color, {u1, v1}},
  };
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  out.Add(texture, vertices, 4, indices, 6);
}

}  // namespace tilvane::render
