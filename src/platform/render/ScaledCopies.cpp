#include "platform/render/ScaledCopies.h"

#include <functional>

namespace tilvane::render {
namespace {

// Frames a copy is kept without being drawn: a sprite hidden for a moment keeps its copy.
constexpr long kKeptFrames = 2;

}  // namespace

std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const noexcept {
  return std::hash<const void*>()(k.texture) ^ (static_cast<std::size_t>(k.width) * 73856093u) ^ (static_cast<std::size_t>(k.height) * 19349663u);
}

ScaledCopies::ScaledCopies(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_RendererInfo info{};
  _enabled = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
             (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

ScaledCopies::~ScaledCopies() { Clear(); }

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

// A texture made again at a destroyed one's address must not be drawn from the old one's copy: each source
// is marked with a number of its own the first time it is scaled.
std::uintptr_t ScaledCopies::Identity(SDL_Texture* texture) {
  auto mark = reinterpret_cast<std::uintptr_t>(SDL_GetTextureUserData(texture));
  if (mark == 0) {
    mark = _nextIdentity++;
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(mark));
  }
  return mark;
}

SDL_Texture* ScaledCopies::Scaled(SDL_Texture* texture, int width, int height, const SDL_Rect* clip) {
  const std::uintptr_t source = Identity(texture);
  Copy& copy = _copies[Key{texture, width, height}];
  if (copy.scaled && copy.source == source) {
    copy.lastFrame = _frame;
    return copy.scaled;
  }
  if (copy.scaled) SDL_DestroyTexture(copy.scaled);
  copy = {};
  Uint32 format = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0 || SDL_GetTextureBlendMode(texture, &blend) != 0) return nullptr;
  SDL_Texture* scaled = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!scaled) return nullptr;
  // Scaled as SDL scales it before blending: the texture's own filter, no blending, no tint.
  SDL_Texture* target = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, scaled);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Rect whole{0, 0, width, height};
  const bool made = SDL_RenderCopy(_renderer, texture, nullptr, &whole) == 0;
  SDL_RenderFlush(_renderer);
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderTarget(_renderer, target);
  SDL_RenderSetClipRect(_renderer, clip);
  if (!made) {
    SDL_DestroyTexture(scaled);
    return nullptr;
  }
  SDL_SetTextureBlendMode(scaled, blend);
  copy.scaled = scaled;
  copy.source = source;
  copy.lastFrame = _frame;
  return scaled;
}

bool ScaledCopies::Draw(SDL_Texture* texture, const SDL_Vertex* v, const SDL_Rect* clip) {
  if (!_enabled || !texture) return false;
  // Upright, unflipped, the whole texture, one colour: what SDL draws as one scaled copy of the texture.
  if (v[0].position.x != v[1].position.x || v[2].position.x != v[3].position.x || v[1].position.y != v[2].position.y ||
      v[0].position.y != v[3].position.y)
    return false;
  if (v[0].tex_coord.x != 0.0f || v[1].tex_coord.x != 0.0f || v[2].tex_coord.x != 1.0f || v[3].tex_coord.x != 1.0f ||
      v[1].tex_coord.y != 0.0f || v[2].tex_coord.y != 0.0f || v[0].tex_coord.y != 1.0f || v[3].tex_coord.y != 1.0f)
    return false;
  const SDL_Color c = v[0].color;
  for (int i = 1; i < 4; ++i)
    if (v[i].color.r != c.r || v[i].color.g != c.g || v[i].color.b != c.b || v[i].color.a != c.a) return false;
  const float fx = v[1].position.x, fy = v[1].position.y;
  const float fw = v[3].position.x - fx, fh = v[3].position.y - fy;
  if (!(fw > 0.0f) || !(fh > 0.0f)) return false;
  int textureWidth = 0, textureHeight = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) return false;
  // Whole pixels, as SDL's copies take them. The same whatever the clip, so a frame drawn again in part
  // has the pixels of the frame drawn whole.
  const SDL_Rect to{static_cast<int>(fx), static_cast<int>(fy), static_cast<int>(fw), static_cast<int>(fh)};
  if (to.w <= 0 || to.h <= 0) return false;
  if (to.w == textureWidth && to.h == textureHeight) return false;  // drawn unscaled anyway
  SDL_Texture* scaled = Scaled(texture, to.w, to.h, clip);
  if (!scaled) return false;
  SDL_SetTextureColorMod(scaled, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(scaled, c.a);
  return SDL_RenderCopy(_renderer, scaled, nullptr, &to) == 0;
}

}  // namespace tilvane::render
