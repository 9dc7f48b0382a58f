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
  // A quad turned a quarter (its texture's height running across the screen) goes as four triangles round its
  // centre: SDL's software renderer copies any two triangles forming an upright rectangle as a flipped copy of
  // the texture, which cannot turn it, so a quarter-turned sprite would come out mirrored instead.
  const bool quarterTurned = std::fabs(c[1].y - c[0].y) < 0.5f && std::fabs(c[1].x - c[0].x) >= 0.5f;
  if (quarterTurned) {
    const engine::Vector2 middle{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
    const SDL_Vertex vertices[5] = {
        {{c[0].x, h - c[0].y}, color, {u0, v1}},
        {{c[1].x, h - c[1].y}, color, {u0, v0}},
        {{c[2].x, h - c[2].y}, color, {u1, v0}},
        {{c[3].x, h - c[3].y}, color, {u1, v1}},
        {{middle.x, h - middle.y}, color, {(u0 + u1) * 0.5f, (v0 + v1) * 0.5f}},
    };
    static const int fan[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    out.Add(texture, vertices, 5, fan, 12);
    return;
  }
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
