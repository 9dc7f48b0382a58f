// Meshes (nine-sliced panels and the like) drawn unchanged frame after frame on SDL's software renderer into
// an offscreen surface. SDL fills such a mesh's triangles texel by texel on every draw, which is most of a
// frame's cost when a board panel the size of the screen lies under moving beads. SDL fills each triangle's
// texels onto nothing and then blends that onto the surface in the triangle's colour; here a mesh drawn the same
// on two frames running has its texels filled once into a copy of its own, kept while it is drawn, and the copy
// is blended as SDL blends the triangles, so the pixels are the ones the triangles give.
//
// A mesh is the same when its texture, indices, colours, texture coordinates and its vertices relative to the
// whole pixel at its top left are: moved by whole pixels it keeps its copy. Left to the caller's triangles:
// meshes of more than one colour, and meshes not wholly inside the surface and the clip (SDL fills a cut
// triangle's edge pixels otherwise than a whole one's). Internal to the SDL renderer.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tilvane::render {

class MeshCopies {
 public:
  // Does nothing (every Draw false) unless `renderer` is SDL's software renderer drawing into `surface`, an
  // RGBA surface.
  MeshCopies(SDL_Renderer* renderer, SDL_Surface* surface);
  ~MeshCopies();
  MeshCopies(const MeshCopies&) = delete;
  MeshCopies& operator=(const MeshCopies&) = delete;

  // Blends the mesh (indices count from `vertices`; SDL's pixels) from its copy under `clip` (null for none),
  // making the copy when the mesh was drawn the same the frame before. False when it did not draw it: the
  // caller draws its triangles.
  bool Draw(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount, const SDL_Rect* clip);
  // Drops the copies no frame has drawn lately.
  void EndFrame();
  void Clear();
  // Meshes with a copy made.
  std::size_t Copies() const;

 private:
  struct Mesh {
    bool used = false;
    SDL_Texture* texture = nullptr;
    std::uintptr_t source = 0;         // which texture at that address it was seen with
    std::vector<SDL_Vertex> vertices;  // moved to the whole pixel at the top left
    std::vector<int> indices;
    long lastFrame = 0;
    int width = 0, height = 0;  // of the pixels its triangles may fill
    SDL_Surface* copy = nullptr;  // its texels, once made
  };

  bool MakeCopy(Mesh& mesh, const SDL_Rect* clip);
  bool Blend(Mesh& mesh, int x, int y) const;
  static void Drop(Mesh& mesh);

  SDL_Renderer* _renderer;
  SDL_Surface* _surface;
  bool _enabled = false;
  long _frame = 1;
  std::vector<Mesh> _meshes;  // slots of dropped meshes are used again, with their storage
  std::vector<SDL_Vertex> _moved;
};

}  // namespace tilvane::render
