#include "platform/render/ScaledCopies.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace tilvane::render {
namespace {

// Frames a copy is kept without being drawn: a sprite hidden for a moment keeps its copy.
constexpr long kKeptFrames = 2;

}  // namespace

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const noexcept {
  return std::hash<const void*>()(k.texture) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^ (static_cast<std::size_t>(k.height) * 19349663u) ^
         (static_cast<std::size_t>(k.way) << 28);
}

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, SDL_Surface* surface) : _renderer(renderer), _surface(surface) {
  SDL_RendererInfo info{};
  _enabled = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
             (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

ScaledCopies::~ScaledCopies() { Clear(); }

bool ScaledCopies::IsPlainWhite(const std::uint8_t* rgba, std::size_t bytes) {
  return bytes > 0 && std::all_of(rgba, rgba + bytes, [](std::uint8_t b) { return b == 255; });
}

void ScaledCopies::SetPlainWhite(SDL_Texture* texture) {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (!texture || SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND) return;
  const std::uintptr_t identity = Identity(texture);
  if (std::find(_plain.begin(), _plain.end(), identity) == _plain.end()) _plain.push_back(identity);
}

bool ScaledCopies::IsPlain(SDL_Texture* texture) const {
  if (_plain.empty()) return false;
  return std::find(_plain.begin(), _plain.end(), Identity(texture)) != _plain.end();
}

bool ScaledCopies::Fill(const SDL_Rect& to, SDL_Color colour) {
  SDL_Rect viewport{};
  SDL_RenderGetViewport(_renderer, &viewport);
  if (_surface && _surface->format && _surface->format->format == SDL_PIXELFORMAT_RGBA32 && SDL_GetRenderTarget(_renderer) == nullptr &&
      viewport.x == 0 && viewport.y == 0) {
    // What SDL's blended fill gives each byte of a pixel, worked out once for the rectangle: the tint's
    // share, premultiplied, plus the rest of what lies below, both rounded down.
    SDL_Rect area{};
    const SDL_Rect bounds{0, 0, std::min(_surface->w, viewport.w), std::min(_surface->h, viewport.h)};
    if (!SDL_IntersectRect(&to, &bounds, &area)) return true;
    if (SDL_RenderIsClipEnabled(_renderer)) {
      SDL_Rect clip{};
      SDL_RenderGetClipRect(_renderer, &clip);
      if (!SDL_IntersectRect(&area, &clip, &area)) return true;
    }
    const unsigned a = colour.a, rest = 255 - a;
    const unsigned tint[4] = {colour.r * a / 255, colour.g * a / 255, colour.b * a / 255, a};
    std::uint8_t table[4][256];
    for (int k = 0; k < 4; ++k)
      for (unsigned below = 0; below < 256; ++below) table[k][below] = static_cast<std::uint8_t>(tint[k] + rest * below / 255);
    SDL_RenderFlush(_renderer);  // what was drawn before lies below
    if (SDL_MUSTLOCK(_surface) && SDL_LockSurface(_surface) != 0) return false;
    auto* pixels = static_cast<std::uint8_t*>(_surface->pixels);
    for (int y = area.y; y < area.y + area.h; ++y) {
      std::uint8_t* p = pixels + static_cast<std::ptrdiff_t>(y) * _surface->pitch + static_cast<std::ptrdiff_t>(area.x) * 4;
      for (int x = 0; x < area.w; ++x, p += 4) {
        p[0] = table[0][p[0]];
        p[1] = table[1][p[1]];
        p[2] = table[2][p[2]];
        p[3] = table[3][p[3]];
      }
    }
    if (SDL_MUSTLOCK(_surface)) SDL_UnlockSurface(_surface);
    return true;
  }
  // Elsewhere SDL's own fill, which blends as its copy does.
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
  SDL_GetRenderDrawBlendMode(_renderer, &blend);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
  const bool drawn = SDL_RenderFillRect(_renderer, &to) == 0;
  SDL_SetRenderDrawColor(_renderer, r, g, b, a);
  SDL_SetRenderDrawBlendMode(_renderer, blend);
  return drawn;
}

void ScaledCopies::Clear() {
  for (auto& [key, copy] : _copies) SDL_DestroyTexture(copy.scaled);
  _copies.clear();
}

void ScaledCopies::EndFrame() {
  ++_frame;
  for (auto it = _copies.begin(); it != _copies.end();) {
    if (_frame - it->second.lastFrame > kKeptFrames) {
      SDL_DestroyTexture(it->second.scaled);
      it = _copies.erase(it);
    } else {
      ++it;
    }
  }
}

std::uintptr_t ScaledCopies::Identity(SDL_Texture* texture) {
  static std::uintptr_t next = 1;  // textures belong to the drawing thread
  auto mark = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
  if (mark == 0) {
    mark = next++;
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(mark));
  }
  return mark;
}

SDL_Texture* ScaledCopies::Scaled(SDL_Texture* texture, int width, int height, int way, const SDL_Rect* clip) {
  const std::uintptr_t source = Identity(texture);
  const Key key{texture, width, height, way};
  if (auto it = _copies.find(key); it != _copies.end() && it->second.source == source) {
    it->second.lastFrame = _frame;
    return it->second.scaled;
  }
  Uint32 format = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || SDL_GetTextureBlendMode(texture, &blend) != 0) return nullptr;
  // A quarter turn lays out the texels of the upright copy at the turned size one for one.
  SDL_Texture* upright = way < kQuarter ? nullptr : Scaled(texture, height, width, 0, clip);
  if (way >= kQuarter && !upright) return nullptr;
  SDL_Texture* from = upright ? upright : texture;
  SDL_Texture* scaled = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!scaled) return nullptr;
  // Scaled as it was drawn: the texture's own filter, no blending, no tint.
  SDL_Texture* target = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, scaled);
  SDL_BlendMode fromBlend = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(from, &fromBlend);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(from, 255, 255, 255);
  SDL_SetTextureAlphaMod(from, 255);
  const SDL_Rect whole{0, 0, width, height};
  bool made = false;
  if (way < kQuarter) {
    made = SDL_RenderCopyEx(_renderer, from, nullptr, &whole, 0.0, nullptr, static_cast<SDL_RendererFlip>(way)) == 0;
  } else {
    const float u = ((way - kQuarter) & 1) ? 1.0f : 0.0f, t = ((way - kQuarter) & 2) ? 1.0f : 0.0f;  // uv at the top left
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const SDL_Color white{255, 255, 255, 255};
    // Four triangles round the centre: SDL would take two forming an upright rectangle for a copy, which
    // cannot turn.
    const SDL_Vertex corners[5] = {{{0, 0}, white, {u, t}},
                                   {{w, 0}, white, {u, 1 - t}},
                                   {{w, h}, white, {1 - u, 1 - t}},
                                   {{0, h}, white, {1 - u, t}},
                                   {{w * 0.5f, h * 0.5f}, white, {0.5f, 0.5f}}};
    static const int kFan[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    made = SDL_RenderGeometry(_renderer, from, corners, 5, kFan, 12) == 0;
  }
  SDL_RenderFlush(_renderer);
  SDL_SetTextureBlendMode(from, fromBlend);
  SDL_SetRenderTarget(_renderer, target);
  SDL_RenderSetClipRect(_renderer, clip);
  if (!made) {
    SDL_DestroyTexture(scaled);
    return nullptr;
  }
  SDL_SetTextureBlendMode(scaled, blend);
  Copy& copy = _copies[key];
  if (copy.scaled) SDL_DestroyTexture(copy.scaled);
  copy.scaled = scaled;
  copy.source = source;
  copy.lastFrame = _frame;
  return scaled;
}

bool ScaledCopies::DrawTurned(SDL_Texture* texture, const SDL_Vertex* v, const SDL_Rect* clip) {
  float left = v[0].position.x, rightEdge = left, top = v[0].position.y, bottom = top;
  for (int i = 1; i < 4; ++i) {
    left = std::min(left, v[i].position.x);
    rightEdge = std::max(rightEdge, v[i].position.x);
    top = std::min(top, v[i].position.y);
    bottom = std::max(bottom, v[i].position.y);
  }
  // The corner at the top left, and the texture's corner shown there.
  int at = 0, right = 0;  // the corners at the top left and the top right
  for (int i = 1; i < 4; ++i) {
    if (v[i].position.x + v[i].position.y < v[at].position.x + v[at].position.y) at = i;
    if (v[i].position.x - v[i].position.y > v[right].position.x - v[right].position.y) right = i;
  }
  const SDL_FPoint uv = v[at].tex_coord;
  const SDL_FPoint across = v[right].tex_coord;
  auto unit = [](float t) { return t == 0.0f || t == 1.0f; };
  // Along the screen's width a quarter-turned texture runs along its height: same u, the other v.
  if (!unit(uv.x) || !unit(uv.y) || across.x != uv.x || across.y != 1.0f - uv.y) return false;
  const SDL_Color c = v[0].color;
  for (int i = 1; i < 4; ++i)
    if (v[i].color.r != c.r || v[i].color.g != c.g || v[i].color.b != c.b || v[i].color.a != c.a) return false;
  auto line = [](float f) { return static_cast<int>(std::floor(f + 0.5f)); };
  const SDL_Rect to{line(left), line(top), line(rightEdge) - line(left), line(bottom) - line(top)};
  if (to.w <= 0 || to.h <= 0) return false;
  if (IsPlain(texture)) return Fill(to, c);
  const int way = kQuarter + (uv.x == 1.0f ? 1 : 0) + (uv.y == 1.0f ? 2 : 0);
  SDL_Texture* turned = Scaled(texture, to.w, to.h, way, clip);
  if (!turned) return false;
  SDL_SetTextureColorMod(turned, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(turned, c.a);
  return SDL_RenderCopy(_renderer, turned, nullptr, &to) == 0;
}

bool ScaledCopies::Draw(SDL_Texture* texture, const SDL_Vertex* v, const SDL_Rect* clip) {
  if (!_enabled || !texture) return false;
  // Upright within a hundredth of a pixel: a turn's sines and cosines leave such crumbs on upright corners.
  auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  if (near(v[0].position.y, v[1].position.y) && near(v[1].position.x, v[2].position.x) && near(v[2].position.y, v[3].position.y) &&
      near(v[3].position.x, v[0].position.x))
    return DrawTurned(texture, v, clip);
  if (!near(v[0].position.x, v[1].position.x) || !near(v[2].position.x, v[3].position.x) || !near(v[1].position.y, v[2].position.y) ||
      !near(v[0].position.y, v[3].position.y))
    return false;
  // The whole texture, its corners on the rectangle's (mirrored or half turned is fine).
  const SDL_FPoint a = v[1].tex_coord, b = v[3].tex_coord;
  auto unit = [](float t) { return t == 0.0f || t == 1.0f; };
  if (!unit(a.x) || !unit(a.y) || !unit(b.x) || !unit(b.y) || a.x == b.x || a.y == b.y || v[0].tex_coord.x != a.x ||
      v[2].tex_coord.x != b.x || v[2].tex_coord.y != a.y || v[0].tex_coord.y != b.y)
    return false;
  const SDL_Color c = v[0].color;
  for (int i = 1; i < 4; ++i)
    if (v[i].color.r != c.r || v[i].color.g != c.g || v[i].color.b != c.b || v[i].color.a != c.a) return false;
  const float left = std::min(v[1].position.x, v[3].position.x), right = std::max(v[1].position.x, v[3].position.x);
  const float top = std::min(v[1].position.y, v[3].position.y), bottom = std::max(v[1].position.y, v[3].position.y);
  // The texture's left edge shows at the screen's left unless mirrored by its corners or by its uv.
  const bool leftIsA = v[1].position.x < v[3].position.x, topIsA = v[1].position.y < v[3].position.y;
  const float leftU = leftIsA ? a.x : b.x, topV = topIsA ? a.y : b.y;
  const int flip = (leftU == 1.0f ? SDL_FLIP_HORIZONTAL : 0) | (topV == 1.0f ? SDL_FLIP_VERTICAL : 0);
  // Each edge rounds to the nearest pixel line, so sprites that meet still meet, whatever the camera's
  // offset; the same whatever the clip, so a frame drawn again in part has the pixels of the frame drawn whole.
  auto line = [](float f) { return static_cast<int>(std::floor(f + 0.5f)); };
  const SDL_Rect to{line(left), line(top), line(right) - line(left), line(bottom) - line(top)};
  if (to.w <= 0 || to.h <= 0) return false;
  if (IsPlain(texture)) return Fill(to, c);
  int textureWidth = 0, textureHeight = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) return false;
  // At its own size and the right way round the texture itself is copied.
  const bool itself = flip == 0 && to.w == textureWidth && to.h == textureHeight;
  SDL_Texture* scaled = itself ? texture : Scaled(texture, to.w, to.h, flip, clip);
  if (!scaled) return false;
  SDL_SetTextureColorMod(scaled, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(scaled, c.a);
  const bool drawn = SDL_RenderCopy(_renderer, scaled, nullptr, &to) == 0;
  if (itself) {  // as it was for the triangles drawn from it
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  return drawn;
}

}  // namespace tilvane::render
