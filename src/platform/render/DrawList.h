// The textured triangles of one frame, grouped by the thing that made them (a world sprite, an image, a
// label), kept so the next frame can be compared with it: where every item is the same as before, the
// pixels are too, and only the rectangle around what changed is drawn again. Internal to the SDL renderer.
//
// Items are compared by what they send to SDL (texture, vertices, clip), so no property of a widget can be
// missed; the caller starts over with a whole redraw whenever a texture may have been replaced under the
// same address, or the background or the surface changed.
#pragma once
#include <SDL.h>

#include <vector>

namespace tilvane::render {

class MeshCopies;
class ScaledCopies;

class DrawList {
 public:
  void Clear();
  // Starts the next item; `clip` in SDL's pixels (y down), null for none.
  void BeginItem(const SDL_Rect* clip);
  // Triangles of the current item; indices count from `vertices`.
  void Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // Closes the last item: once the frame is recorded, before comparing or replaying it.
  void Finish();

  // The rectangle (SDL's pixels) outside which `now` draws the same pixels as `before`; empty when the two
  // draw the same frame. False when they cannot be compared item by item (items came or went): draw it all.
  static bool Damage(const DrawList& now, const DrawList& before, SDL_Rect& damage);
  // Draws the items that reach into `region` (every item when null), clipped to it; lone quads drawn scaled
  // go through `copies` when it can draw them, and meshes of one texture through `meshes`.
  void Replay(SDL_Renderer* renderer, const SDL_Rect* region, ScaledCopies* copies = nullptr, MeshCopies* meshes = nullptr) const;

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
    int firstBatch = 0, batchCount = 0;
    bool hasClip = false;
    SDL_Rect clip{};
    SDL_Rect bounds{};  // what its triangles may touch, inside its clip; empty when nothing
  };

  bool Same(const Item& a, const DrawList& other, const Item& b) const;
  void ReplayBatch(SDL_Renderer* renderer, const Batch& batch, const SDL_Rect* clip, ScaledCopies* copies, MeshCopies* meshes) const;

  std::vector<SDL_Vertex> _vertices;
  std::vector<int> _indices;
  std::vector<Batch> _batches;
  std::vector<Quad> _quads;
  std::vector<Item> _items;
  // Bounds of the item being recorded, in float pixels.
  float _x0 = 0, _y0 = 0, _x1 = 0, _y1 = 0;
  bool _open = false;
};

}  // namespace tilvane::render
