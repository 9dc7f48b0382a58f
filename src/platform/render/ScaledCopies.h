// Sprites drawn at another size than their texture's on SDL's software renderer. SDL fills such a sprite's
// triangles texel by texel every time it is drawn, unfiltered, which is most of a frame's cost when a moving
// camera redraws the whole screen. Here a copy of the texture scaled once with the texture's own filter
// (smooth, for the game's art) is kept while the sprite is drawn at that size frame after frame, and the
// sprite is copied from it unscaled, tinted and blended as before.
//
// Taken: upright rectangles (mirrored or half turned too) showing their whole texture in one colour. Anything else (turned
// sprites, fills, nine slices, text at its own size) is left to the caller's triangles. Internal to the
// SDL renderer.
//
// A texture marked plain white (every texel opaque white, as the rectangles of a tint or a shade are drawn)
// needs no copy: at any size it shows its tint alone, so it is blended as a rectangle of that colour, which
// leaves the very pixels the copy leaves. Into the offscreen surface that blend is done here, a table per
// channel, several times quicker than SDL's own fill or copy across a whole screen.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tilvane::render {

class ScaledCopies {
 public:
  // Does nothing (every Draw false) unless `renderer` is SDL's software renderer. `surface`: what it draws into
  // when no texture is its target, null for a window.
  explicit ScaledCopies(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // Draws the quad of four vertices (bottom left, top left, top right, bottom right in SDL's pixels, as
  // indices 0 1 2 0 2 3 join them) from a scaled copy, under the clip already set (`clip`, null for none;
  // set again after a copy is made). False when it is not such a quad: the caller draws its triangles.
  bool Draw(SDL_Texture* texture, const SDL_Vertex* quad, const SDL_Rect* clip);
  // Marks a texture whose texels are all opaque white and which blends (see above); it stays marked while it
  // lives, and a texture made later at its address is not.
  void SetPlainWhite(SDL_Texture* texture);
  static bool IsPlainWhite(const std::uint8_t* rgba, std::size_t bytes);
  // Drops the copies no frame has drawn lately.
  void EndFrame();
  void Clear();
  std::size_t Copies() const { return _copies.size(); }

  // A number of the texture's own, the same for as long as it lives: a texture made again at a destroyed
  // one's address gets another, so what was kept for the old one is never drawn for the new.
  static std::uintptr_t Identity(SDL_Texture* texture);

 private:
  struct Key {
    SDL_Texture* texture;
    int width, height;
    int way;  // SDL_RendererFlip, or kQuarter + the corner of the texture at the top left
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };
  struct Copy {
    SDL_Texture* scaled = nullptr;
    std::uintptr_t source = 0;  // which texture at that address it was made from
    long lastFrame = 0;
  };

  static constexpr int kQuarter = 4;
  SDL_Texture* Scaled(SDL_Texture* texture, int width, int height, int way, const SDL_Rect* clip);
  bool DrawTurned(SDL_Texture* texture, const SDL_Vertex* quad, const SDL_Rect* clip);
  bool IsPlain(SDL_Texture* texture) const;
  // The rectangle `to` (SDL's pixels) blended in `colour`, under the renderer's clip.
  bool Fill(const SDL_Rect& to, SDL_Color colour);

  SDL_Renderer* _renderer;
  SDL_Surface* _surface;
  bool _enabled = false;
  long _frame = 0;
  std::unordered_map<Key, Copy, KeyHash> _copies;
  std::vector<std::uintptr_t> _plain;  // identities of the plain white textures
};

}  // namespace tilvane::render
