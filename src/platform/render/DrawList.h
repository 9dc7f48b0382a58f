// The textured triangles of one frame, grouped by the thing that made them (a world sprite, an image, a
// label), kept so the next frame can be compared with it: where every item is the same as before, the
// pixels are too, and only the rectangles around what changed are drawn again. Internal to the SDL renderer.
//
// Items are compared by what they send to SDL (texture, vertices, clip), so no property of a widget can be
// missed; the caller starts over with a whole redraw whenever a texture may have been replaced under the
// same address, or the background or the surface changed. Each item carries the address of what made it,
// so that the two frames can be lined up when things come, go or change places in the drawing order.
#pragma once
#include <SDL.h>

#include <utility>
#include <vector>

namespace tilvane::render {

class DamageRegion;
class MeshCopies;
class ScaledCopies;

class DrawList {
 public:
  static constexpr std::size_t kNoItem = ~std::size_t{0};

  void Clear();
  // Starts the next item, made by `source` (what lines it up with the frame before); `clip` in SDL's pixels
  // (y down), null for none.
  void BeginItem(const SDL_Rect* clip, const void* source = nullptr);
  // Triangles of the current item; indices count from `vertices`.
  void Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // Closes the last item: once the frame is recorded, before comparing or replaying it.
  void Finish();

  // Adds to `damage` where `now` may draw other pixels than `before`: around every item that changed, came,
  // went or moved in the drawing order. Nothing is added when the two draw the same frame.
  static void Damage(const DrawList& now, const DrawList& before, DamageRegion& damage);
  // How many items the two lists start with in common: made by the same sources and drawing the same.
  static std::size_t CommonStart(const DrawList& a, const DrawList& b);
  // Draws the items from `first` on, before `end`, that reach into `region` (every item when null), clipped
  // to it; lone quads drawn scaled go through `copies` when it can draw them, and meshes of one texture
  // through `meshes`.
  void Replay(SDL_Renderer* renderer, const SDL_Rect* region, ScaledCopies* copies = nullptr, MeshCopies* meshes = nullptr,
              std::size_t first = 0, std::size_t end = kNoItem) const;

  std::size_t Items() const { return _items.size(); }

 private:
  struct Batch {
    SDL_Texture* texture = nullptr;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    int firstQuad = 0, quadCount = 0;
  };
  // A quad added alone (four vertices of its own, two triangles 0 1 2 0 2 3, or turned a quarter, four
  // round a fifth vertex at its centre), by where its indices start.
  struct Quad {
    int firstIndex = 0, firstVertex = 0, indexCount = 6;
  };
  struct Item {
    const void* source = nullptr;
    int firstBatch = 0, batchCount = 0;
    bool hasClip = false;
    SDL_Rect clip{};
    SDL_Rect bounds{};  // what its triangles may touch, inside its clip; empty when nothing
  };

  bool Same(const Item& a, const DrawList& other, const Item& b) const;
  // The first item made by `source` at or after `from`; kNoItem when there is none.
  std::size_t FindSource(const void* source, std::size_t from) const;
  void ReplayBatch(SDL_Renderer* renderer, const Batch& batch, const SDL_Rect* clip, ScaledCopies* copies, MeshCopies* meshes) const;

  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Batch> _batches;
  std::vector<Quad> _quads;
  std::vector<Item> _items;
  mutable std::vector<std::pair<const void*, std::size_t>> _sources;  // (source, item) sorted, made when first asked
  mutable bool _sourcesSorted = false;
  // Bounds of the item being recorded, in float pixels.
  float _x0 = 0, _y0 = 0, _x1 = 0, _y1 = 0;
  bool _open = false;
};

}  // namespace tilvane::render
