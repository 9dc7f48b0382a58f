// A plain white texture blended as a fill must leave the very pixels its scaled copy leaves.
#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/render/ScaledCopies.h"

#include <gtest/gtest.h>

namespace tilvane::render {
namespace {

constexpr int kWidth = 120, kHeight = 90;

struct Surface {
  Surface() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    std::vector<std::uint8_t> rgba(8 * 8 * 4, 255);
    white = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8) : nullptr;
    if (white) {
      SDL_UpdateTexture(white, nullptr, rgba.data(), 8 * 4);
      SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(white, SDL_ScaleModeLinear);
    }
    // As large as the surface, so the same quad and clip serve for both places to draw into.
    target = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight) : nullptr;
  }
  ~Surface() {
    // Textures belong to the renderer and the renderer draws into the surface, so they go in that
    // order.
    if (target) SDL_DestroyTexture(target);
    if (white) SDL_DestroyTexture(white);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Every byte value below, alpha too, so each blend is seen from every starting value.
  void Clear() {
    auto* p = static_cast<std::uint8_t*>(surface->pixels);
    // Since 7 is odd, 256 neighbouring bytes of a row take all 256 values once; a row has 480
    // bytes, and 31 shifts the pattern from row to row.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth * 4; ++x) p[y * surface->pitch + x] = static_cast<std::uint8_t>((x * 7 + y * 31) & 255);
  }
  // The pixels of what is drawn: the surface, or the target texture read back.
  std::vector<std::uint8_t> Pixels(bool intoTarget) {
    std::vector<std::uint8_t> rgba(kWidth * kHeight * 4);
    // SDL reads back the render target in force, so this branch gives the texture's pixels only
    // while target is still set.
    if (intoTarget) {
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), kWidth * 4);
    } else {
      for (int y = 0; y < kHeight; ++y)
        std::memcpy(&rgba[y * kWidth * 4], static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, kWidth * 4);
    }
    return rgba;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* white = nullptr;
  SDL_Texture* target = nullptr;
};

// The four corners of an upright quad (bottom left, top left, top right, bottom right), its whole texture
// shown; turned a quarter, the texture's height runs across.
std::vector<SDL_Vertex> Quad(float x, float y, float w, float h, SDL_Color c, bool quarter) {
  // Here u grows downwards and v to the right: the bottom left corner shows {1, 0}, the bottom
  // right {1, 1}. The corners also run the other way round, though both lists start at the bottom
  // left.
  if (quarter)
    return {{{x, y + h}, c, {1, 0}}, {{x + w, y + h}, c, {1, 1}}, {{x + w, y}, c, {0, 1}}, {{x, y}, c, {0, 0}}};
  return {{{x, y + h}, c, {0, 1}}, {{x, y}, c, {0, 0}}, {{x + w, y}, c, {1, 0}}, {{x + w, y + h}, c, {1, 1}}};
}

TEST(ScaledCopiesTest, APlainWhiteTextureIsFilledWithThePixelsOfItsScaledCopy) {
  struct Case {
    const char* name;
    float x, y, w, h;
    SDL_Color colour;
    bool quarter = false;
    bool clipped = false;
    bool intoTarget = false;
  };
  // The first quad runs from -30.5 to 369.5 across a surface 120 wide; alphas of 1 and 255 try
  // both ends of the blend.
  const Case cases[] = {
      {"a shade over the whole surface and past it", -30.5f, -20.2f, 400.0f, 300.0f, {13, 13, 20, 45}},
      {"a lit line", 0.0f, 30.4f, 120.0f, 7.3f, {255, 255, 255, 97}},
      {"opaque", 10.0f, 10.0f, 50.0f, 40.0f, {200, 30, 70, 255}},
      {"hardly there", 10.0f, 10.0f, 50.0f, 40.0f, {255, 128, 0, 1}},
      {"under a clip", 5.0f, 5.0f, 110.0f, 80.0f, {90, 160, 250, 180}, false, true},
      {"turned a quarter", 20.0f, 15.0f, 30.0f, 60.0f, {40, 220, 120, 130}, true},
      {"into a texture", -4.0f, 3.0f, 130.0f, 50.0f, {250, 250, 10, 77}, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // New surfaces for each case, so neither pixels nor copies carry over.
    Surface copied, filled;
    ASSERT_NE(copied.white, nullptr);
    ASSERT_NE(filled.white, nullptr);
    ScaledCopies copies(copied.renderer, copied.surface);
    ScaledCopies fills(filled.renderer, filled.surface);
    // The two drawers differ in this call alone; copies is not told that its texture is white and
    // gives the reference.
    fills.SetPlainWhite(filled.white);
    const SDL_Rect clip{17, 9, 61, 52};
    const std::vector<SDL_Vertex> quad = Quad(c.x, c.y, c.w, c.h, c.colour, c.quarter);
    std::vector<std::uint8_t> pixels[2];
    int side = 0;
    // pixels[0] becomes the scaled copy's picture, pixels[1] the fill's.
    for (auto [surface, drawer] : {std::pair{&copied, &copies}, {&filled, &fills}}) {
      if (c.intoTarget) {
        SDL_SetRenderTarget(surface->renderer, surface->target);
        // A background alpha of 140 lets the comparison show how the target's own alpha is
        // blended.
        SDL_SetRenderDrawColor(surface->renderer, 60, 120, 180, 140);
        SDL_SetRenderDrawBlendMode(surface->renderer, SDL_BLENDMODE_NONE);
        SDL_RenderClear(surface->renderer);
        SDL_SetRenderDrawBlendMode(surface->renderer, SDL_BLENDMODE_BLEND);
      } else {
        surface->Clear();
      }
      // Set after the target is chosen, since switching targets changes the clip in force. Draw is
      // given the same clip as the renderer.
      SDL_RenderSetClipRect(surface->renderer, c.clipped ? &clip : nullptr);
      EXPECT_TRUE(drawer->Draw(surface->white, quad.data(), c.clipped ? &clip : nullptr));
      // Queued drawing has to reach the surface before Pixels copies its memory.
      SDL_RenderFlush(surface->renderer);
      SDL_RenderSetClipRect(surface->renderer, nullptr);
      pixels[side++] = surface->Pixels(c.intoTarget);
    }
    EXPECT_TRUE(pixels[0] == pixels[1]);
    EXPECT_GT(copies.Copies(), 0u);   // the reference came from a scaled copy
    EXPECT_EQ(fills.Copies(), 0u);    // and the fill made none
  }
}

TEST(ScaledCopiesTest, OnlyATextureWhollyOpaqueWhiteIsPlain) {
  std::vector<std::uint8_t> rgba(4 * 4 * 4, 255);
  EXPECT_TRUE(ScaledCopies::IsPlainWhite(rgba.data(), rgba.size()));
  // Byte 0 is the first texel's red, 3 its alpha, and 64 - 2 = 62 the last texel's blue; 254 is
  // the smallest step away from white.
  for (std::size_t byte : {std::size_t{0}, std::size_t{3}, rgba.size() - 2}) {
    std::vector<std::uint8_t> spotted = rgba;
    spotted[byte] = 254;
    EXPECT_FALSE(ScaledCopies::IsPlainWhite(spotted.data(), spotted.size())) << byte;
  }
  // With no bytes there is none that differs from 255, so a bare scan would say yes; the answer
  // for empty input must be no.
  EXPECT_FALSE(ScaledCopies::IsPlainWhite(rgba.data(), 0));
}

}  // namespace
}  // namespace tilvane::render
