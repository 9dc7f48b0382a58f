#include "platform/render/MeshCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/ScaledCopies.h"

namespace tilvane::render {
namespace {

// Frames a mesh is kept without being drawn: a panel hidden for a moment keeps its copy.
constexpr long kKeptFrames = 2;
// Larger copies are not worth their memory: such meshes are left to their triangles.
constexpr int kMaxSide = 4096;

bool SameVertices(const std::vector<SDL_Vertex>& kept, const std::vector<SDL_Vertex>& now) {
  return kept.size() == now.size() && std::memcmp(kept.data(), now.data(), sizeof(SDL_Vertex) * now.size()) == 0;
}

}  // namespace

MeshCopies::MeshCopies(SDL_Renderer* renderer, SDL_Surface* surface) : _renderer(renderer), _surface(surface) {
  SDL_RendererInfo info{};
  _enabled = renderer && surface && surface->format && surface->format->format == SDL_PIXELFORMAT_RGBA32 &&
             SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
             (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

MeshCopies::~MeshCopies() { Clear(); }

void MeshCopies::Drop(Mesh& mesh) {
  if (mesh.copy) SDL_FreeSurface(mesh.copy);
  mesh.copy = nullptr;
}

void MeshCopies::Clear() {
  for (Mesh& mesh : _meshes) Drop(mesh);
  _meshes.clear();
}

std::size_t MeshCopies::Copies() const {
  return static_cast<std::size_t>(std::count_if(_meshes.begin(), _meshes.end(), [](const Mesh& m) { return m.used && m.copy; }));
}

void MeshCopies::EndFrame() {
  ++_frame;
  for (Mesh& mesh : _meshes) {
    if (!mesh.used || _frame - mesh.lastFrame <= kKeptFrames) continue;
    mesh.used = false;  // the vertices' storage is kept for the next mesh in this slot
    Drop(mesh);
  }
}

bool MeshCopies::Draw(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                      const SDL_Rect* clip) {
  if (!_enabled || !texture || vertexCount <= 0 || indexCount <= 0) return false;
  const SDL_Color colour = vertices[0].color;
  float left = vertices[0].position.x, top = vertices[0].position.y, right = left, bottom = top;
  for (int i = 1; i < vertexCount; ++i) {
    const SDL_Vertex& v = vertices[i];
    if (v.color.r != colour.r || v.color.g != colour.g || v.color.b != colour.b || v.color.a != colour.a) return false;
    left = std::min(left, v.position.x);
    top = std::min(top, v.position.y);
    right = std::max(right, v.position.x);
    bottom = std::max(bottom, v.position.y);
  }
  if (!(left >= 0.0f && top >= 0.0f && right < static_cast<float>(kMaxSide) && bottom < static_cast<float>(kMaxSide))) return false;
  const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
  // What its triangles may fill, which must lie inside the surface and the clip.
  const SDL_Rect area{x, y, static_cast<int>(std::ceil(right)) + 1 - x, static_cast<int>(std::ceil(bottom)) + 1 - y};
  if (area.x + area.w > _surface->w || area.y + area.h > _surface->h) return false;
  if (clip && (area.x < clip->x || area.y < clip->y || area.x + area.w > clip->x + clip->w || area.y + area.h > clip->y + clip->h)) return false;
  _moved.assign(vertices, vertices + vertexCount);
  for (SDL_Vertex& v : _moved) {
    v.position.x -= static_cast<float>(x);  // exact: a whole number off a float at least as large
    v.position.y -= static_cast<float>(y);
    v.color = {255, 255, 255, 255};  // the colour is applied as the copy is blended
  }
  const std::uintptr_t source = ScaledCopies::Identity(texture);
  Mesh* slot = nullptr;
  for (Mesh& mesh : _meshes) {
    if (!mesh.used) {
      if (!slot) slot = &mesh;
      continue;
    }
    if (mesh.texture != texture || mesh.source != source || mesh.indices.size() != static_cast<std::size_t>(indexCount) ||
        !SameVertices(mesh.vertices, _moved) || !std::equal(indices, indices + indexCount, mesh.indices.begin()))
      continue;
    mesh.lastFrame = _frame;
    if (!mesh.copy && !MakeCopy(mesh, clip)) return false;
    SDL_SetSurfaceColorMod(mesh.copy, colour.r, colour.g, colour.b);
    SDL_SetSurfaceAlphaMod(mesh.copy, colour.a);
    return Blend(mesh, x, y);
  }
  // Seen for the first time: drawn as triangles, copied if it comes again the same.
  if (!slot) slot = &_meshes.emplace_back();
  slot->used = true;
  slot->texture = texture;
  slot->source = source;
  slot->vertices.assign(_moved.begin(), _moved.end());
  slot->indices.assign(indices, indices + indexCount);
  slot->lastFrame = _frame;
  slot->width = area.w;
  slot->height = area.h;
  Drop(*slot);
  return false;
}

bool MeshCopies::MakeCopy(Mesh& mesh, const SDL_Rect* clip) {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (SDL_GetTextureBlendMode(mesh.texture, &blend) != 0) return false;
  SDL_Texture* target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, mesh.width, mesh.height);
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, mesh.width, mesh.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!target || !copy) {
    if (target) SDL_DestroyTexture(target);
    if (copy) SDL_FreeSurface(copy);
    return false;
  }
  // The texels SDL fills the triangles with, onto nothing.
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawBlendMode(_renderer, &drawBlend);
  SDL_GetRenderDrawColor(_renderer, &r, &g, &b, &a);
  SDL_SetRenderTarget(_renderer, target);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  SDL_RenderClear(_renderer);
  SDL_SetTextureBlendMode(mesh.texture, SDL_BLENDMODE_NONE);
  bool made = SDL_RenderGeometry(_renderer, mesh.texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                                 static_cast<int>(mesh.indices.size())) == 0;
  SDL_RenderFlush(_renderer);
  made = made && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch) == 0;
  SDL_SetTextureBlendMode(mesh.texture, blend);
  SDL_SetRenderTarget(_renderer, previous);
  SDL_SetRenderDrawBlendMode(_renderer, drawBlend);
  SDL_SetRenderDrawColor(_renderer, r, g, b, a);
  SDL_RenderSetClipRect(_renderer, clip);
  SDL_DestroyTexture(target);
  if (!made) {
    SDL_FreeSurface(copy);
    return false;
  }
  SDL_SetSurfaceBlendMode(copy, blend);
  mesh.copy = copy;
  return true;
}

// Onto the surface as SDL blends a triangle's texels: the same blit from a surface of the same layout, in the
// triangle's colour.
bool MeshCopies::Blend(Mesh& mesh, int x, int y) const {
  SDL_RenderFlush(_renderer);  // what was drawn before lies below
  SDL_Rect to{x, y, mesh.width, mesh.height};
  SDL_Rect kept{};
  SDL_GetClipRect(_surface, &kept);
  SDL_SetClipRect(_surface, nullptr);  // the mesh lies inside the clip
  const bool drawn = SDL_BlitSurface(mesh.copy, nullptr, _surface, &to) == 0;
  SDL_SetClipRect(_surface, &kept);
  return drawn;
}

}  // namespace tilvane::render
