// Textured triangles in screen pixels (origin at the bottom left, as the engine measures the screen), into
// the frame's draw list.
// Internal to the SDL renderer.
#pragma once
#include <SDL.h>

#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/DrawList.h"

namespace tilvane::render {

struct SdlDraw {
  static SDL_Color ToSdl(engine::Color c);
  // Corners bottom left, top left, top right, bottom right; uv (u0, v0) is the texture's top left.
  static void Quad(DrawList& out, SDL_Texture* texture, const engine::Vector2 corners[4], float u0, float v0, float u1,
                   float v1, SDL_Color color, int screenHeight);
  // Appends a vertex at a screen point (bottom-left origin).
  static void AddVertex(std::vector<SDL_Vertex>& out, engine::Vector2 screen, float u, float v, SDL_Color color, int screenHeight);
};

}  // namespace tilvane::render
