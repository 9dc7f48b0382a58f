#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/DamageRegion.h"
#include "platform/render/MeshCopies.h"
#include "platform/render/ScaledCopies.h"

namespace tilvane::render {
namespace {

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (!SDL_IntersectRect(&a, &b, &out)) return {};
  return out;
}

}  // namespace

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  _quads.clear();
  _items.clear();
  _sources.clear();
  _sourcesSorted = false;
  _open = false;
}

void DrawList::Finish() {
  if (!_open) return;
  _open = false;
  Item& item = _items.back();
  if (item.batchCount == 0) return;
  // One pixel around the triangles: smoothing and rounding may touch it.
  const int x0 = static_cast<int>(std::floor(_x0)) - 1, y0 = static_cast<int>(std::floor(_y0)) - 1;
  const int x1 = static_cast<int>(std::ceil(_x1)) + 1, y1 = static_cast<int>(std::ceil(_y1)) + 1;
  item.bounds = {x0, y0, x1 - x0, y1 - y0};
  if (item.hasClip) item.bounds = Intersect(item.bounds, item.clip);
}

void DrawList::BeginItem(const SDL_Rect* clip, const void* source) {
  Finish();
  Item item;
  item.source = source;
  item.firstBatch = static_cast<int>(_batches.size());
  if (clip) {
    item.hasClip = true;
    item.clip = *clip;
  }
  _items.push_back(item);
  _open = true;
  _x0 = _y0 = 1e30f;
  _x1 = _y1 = -1e30f;
}

void DrawList::Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  if (!_open) BeginItem(nullptr);
  Item& item = _items.back();
  const int base = static_cast<int>(_vertices.size());
  if (item.batchCount == 0 || _batches.back().texture != texture) {
    _batches.push_back({texture, base, 0, static_cast<int>(_indices.size()), 0, static_cast<int>(_quads.size()), 0});
    ++item.batchCount;
  }
  Batch& batch = _batches.back();
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  // A quad turned a quarter comes as four triangles round its centre, its corners first.
  static const int kFan[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  const bool quad = vertexCount == 4 && indexCount == 6 && std::equal(indices, indices + 6, kQuad);
  const bool fan = vertexCount == 5 && indexCount == 12 && std::equal(indices, indices + 12, kFan);
  if (quad || fan) {
    _quads.push_back({static_cast<int>(_indices.size()), base, indexCount});
    ++batch.quadCount;
  }
  const int offset = base - batch.firstVertex;
  for (int i = 0; i < vertexCount; ++i) {
    const SDL_Vertex& v = vertices[i];
    _vertices.push_back(v);
    _x0 = std::min(_x0, v.position.x);
    _y0 = std::min(_y0, v.position.y);
    _x1 = std::max(_x1, v.position.x);
    _y1 = std::max(_y1, v.position.y);
  }
  for (int i = 0; i < indexCount; ++i) _indices.push_back(indices[i] + offset);
  batch.vertexCount += vertexCount;
  batch.indexCount += indexCount;
}

bool DrawList::Same(const Item& a, const DrawList& other, const Item& b) const {
  if (a.batchCount != b.batchCount || a.hasClip != b.hasClip) return false;
  if (a.hasClip && !SDL_RectEquals(&a.clip, &b.clip)) return false;
  for (int k = 0; k < a.batchCount; ++k) {
    const Batch& x = _batches[static_cast<std::size_t>(a.firstBatch + k)];
    const Batch& y = other._batches[static_cast<std::size_t>(b.firstBatch + k)];
    if (x.texture != y.texture || x.vertexCount != y.vertexCount || x.indexCount != y.indexCount) return false;
    if (std::memcmp(&_vertices[static_cast<std::size_t>(x.firstVertex)], &other._vertices[static_cast<std::size_t>(y.firstVertex)],
                    sizeof(SDL_Vertex) * static_cast<std::size_t>(x.vertexCount)) != 0)
      return false;
    if (!std::equal(_indices.begin() + x.firstIndex, _indices.begin() + x.firstIndex + x.indexCount, other._indices.begin() + y.firstIndex))
      return false;
  }
  return true;
}

std::size_t DrawList::FindSource(const void* source, std::size_t from) const {
  if (!_sourcesSorted) {
    _sources.clear();
    for (std::size_t i = 0; i < _items.size(); ++i) _sources.emplace_back(_items[i].source, i);
    std::sort(_sources.begin(), _sources.end());
    _sourcesSorted = true;
  }
  const auto it = std::lower_bound(_sources.begin(), _sources.end(), std::make_pair(source, from));
  return it != _sources.end() && it->first == source ? it->second : kNoItem;
}

void DrawList::Damage(const DrawList& now, const DrawList& before, DamageRegion& damage) {
  // Walk both frames together, pairing items of the same source in order. A pixel outside every damaged
  // item is covered only by paired items that did not change, met in the same order: its colour is too.
  const std::size_t n = now._items.size(), b = before._items.size();
  std::size_t i = 0, j = 0;
  while (i < n || j < b) {
    if (i < n && j < b && now._items[i].source == before._items[j].source) {
      if (!now.Same(now._items[i], before, before._items[j])) {
        damage.Add(now._items[i].bounds);
        damage.Add(before._items[j].bounds);
      }
      ++i;
      ++j;
      continue;
    }
    bool skipBefore = i == n;
    if (i < n && j < b) {
      // Skip towards the nearer pairing: what is gone, what is new, or the shorter side of a move.
      const std::size_t nowInBefore = before.FindSource(now._items[i].source, j);
      const std::size_t beforeInNow = now.FindSource(before._items[j].source, i);
      if (beforeInNow == kNoItem) skipBefore = true;
      else if (nowInBefore == kNoItem) skipBefore = false;
      else skipBefore = nowInBefore - j <= beforeInNow - i;
    }
    if (skipBefore) damage.Add(before._items[j++].bounds);  // where it was is drawn again
    else damage.Add(now._items[i++].bounds);
  }
}

std::size_t DrawList::CommonStart(const DrawList& a, const DrawList& b) {
  std::size_t i = 0;
  while (i < a._items.size() && i < b._items.size() && a._items[i].source == b._items[i].source && a.Same(a._items[i], b, b._items[i])) ++i;
  return i;
}

void DrawList::Replay(SDL_Renderer* renderer, const SDL_Rect* region, ScaledCopies* copies, MeshCopies* meshes, std::size_t first,
                      std::size_t end) const {
  // What lies wholly outside the target draws nothing, yet SDL's software renderer may still scale a
  // sprite's whole texture for it before clipping it away: such items are skipped here.
  SDL_Rect target{};
  SDL_RenderGetViewport(renderer, &target);
  end = std::min(end, _items.size());
  for (std::size_t index = first; index < end; ++index) {
    const Item& item = _items[index];
    if (item.batchCount == 0) continue;
    if (!Empty(target) && Empty(Intersect(item.bounds, target))) continue;
    SDL_Rect clip{};
    const SDL_Rect* use = nullptr;
    if (region) {
      clip = Intersect(item.bounds, *region);
      if (Empty(clip)) continue;
      if (item.hasClip) clip = Intersect(clip, item.clip);
      use = &clip;
    } else if (item.hasClip) {
      clip = item.clip;
      use = &clip;
    }
    // SDL takes an empty clip rectangle for none at all.
    if (use && Empty(*use)) continue;
    SDL_RenderSetClipRect(renderer, use);
    for (int k = 0; k < item.batchCount; ++k) ReplayBatch(renderer, _batches[static_cast<std::size_t>(item.firstBatch + k)], use, copies, meshes);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void DrawList::ReplayBatch(SDL_Renderer* renderer, const Batch& b, const SDL_Rect* clip, ScaledCopies* copies, MeshCopies* meshes) const {
  const SDL_Vertex* vertices = &_vertices[static_cast<std::size_t>(b.firstVertex)];
  if (meshes && b.quadCount == 0 &&
      meshes->Draw(b.texture, vertices, b.vertexCount, &_indices[static_cast<std::size_t>(b.firstIndex)], b.indexCount, clip))
    return;
  // Triangles from `from` up to `to` (index positions), as one call: a run of the batch as SDL would have
  // drawn it in the batch's own call, since the quads between runs share no vertex with them.
  auto triangles = [&](int from, int to) {
    if (to > from)
      SDL_RenderGeometry(renderer, b.texture, vertices, b.vertexCount, &_indices[static_cast<std::size_t>(from)], to - from);
  };
  if (!copies || b.quadCount == 0) {
    triangles(b.firstIndex, b.firstIndex + b.indexCount);
    return;
  }
  int pending = b.firstIndex;
  for (int q = 0; q < b.quadCount; ++q) {
    const Quad& quad = _quads[static_cast<std::size_t>(b.firstQuad + q)];
    triangles(pending, quad.firstIndex);  // what lies under the quad first
    pending = quad.firstIndex;
    if (copies->Draw(b.texture, &_vertices[static_cast<std::size_t>(quad.firstVertex)], clip)) pending += quad.indexCount;
  }
  triangles(pending, b.firstIndex + b.indexCount);
}

}  // namespace tilvane::render
