// Meshes blended from their kept copies must leave the very pixels SDL's own triangles leave.
#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/render/MeshCopies.h"

#include <gtest/gtest.h>

namespace tilvane::render {
namespace {

constexpr int kWidth = 160, kHeight = 120;

// A software renderer drawing straight into a surface whose pixels can be compared. It owns both,
// hence no copying. If the surface can't be made the renderer stays null too, so checking the
// renderer covers both.
struct Surface {
  Surface() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (renderer) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
  ~Surface() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // A background that is not flat, so blending shows.
  void Clear() {
    SDL_SetRenderDrawColor(renderer, 20, 60, 90, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 200, 180, 40, 255);
    const SDL_Rect band{0, 40, kWidth, 30};
    SDL_RenderFillRect(renderer, &band);
  }
  // Texels of every alpha, linear filtering as the game's textures have.
  SDL_Texture* Texture(int w, int h, unsigned seed) {
    // The standard fixes this generator's sequence, so one seed gives the same texels on two
    // surfaces, which the comparison rests on.
    std::minstd_rand random(seed);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>(random() % 256);
    // Takes the alpha of every fourth texel, clear and opaque in turn: i = 3 gives 0, i = 19 gives
    // 255, i = 35 gives 0.
    for (std::size_t i = 3; i < rgba.size(); i += 16) rgba[i] = (i / 16) % 2 ? 255 : 0;  // opaque and clear texels too
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
  }
  // Compares the whole block at once, rows being 160 * 4 = 640 bytes with no padding. It reads the
  // surface's memory, so both renderers must have been flushed.
  bool operator==(const Surface& other) const { return std::memcmp(surface->pixels, other.surface->pixels, kWidth * kHeight * 4) == 0; }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

struct Mesh {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  // Nine slices of a texture over (x, y, w, h) in SDL's pixels, as panels are drawn.
  static Mesh Sliced(float x, float y, float w, float h, float border, SDL_Color color) {
    Mesh m;
    // With x = 10.375, w = 97.4 and border 9.5 the columns stand at 10.375, 19.875, 98.275 and
    // 107.775.
    const float xs[4] = {x, x + border, x + w - border, x + w}, ys[4] = {y, y + border, y + h - border, y + h};
    const float ts[4] = {0.0f, 0.25f, 0.75f, 1.0f};
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) m.vertices.push_back({{xs[i], ys[j]}, color, {ts[i], ts[j]}});
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) {
        // The cell's top left vertex, in rows of four. Cell j = 1, i = 2 has a = 6 and gives the
        // triangles 6, 10, 11 and 6, 11, 7.
        const int a = j * 4 + i;
        m.indices.insert(m.indices.end(), {a, a + 4, a + 5, a, a + 5, a + 1});
      }
    return m;
  }
  // A fan round a centre, as a radial fill is drawn: triangles that are no rectangles.
  static Mesh Fan(float cx, float cy, float radius, SDL_Color color) {
    Mesh m;
    m.vertices.push_back({{cx, cy}, color, {0.5f, 0.5f}});
    for (int i = 0; i <= 5; ++i) {
      // Six rim points from 0 to 5.5 radians, short of a full turn, so the five triangles leave a
      // gap.
      const float a = static_cast<float>(i) * 1.1f;
      m.vertices.push_back({{cx + radius * SDL_cosf(a), cy + radius * SDL_sinf(a)}, color, {0.5f + 0.5f * SDL_cosf(a), 0.5f + 0.5f * SDL_sinf(a)}});
    }
    for (int i = 1; i <= 5; ++i) m.indices.insert(m.indices.end(), {0, i, i + 1});
    return m;
  }
  // Recolours just the last vertex, enough that the mesh has no single colour any more.
  Mesh Shaded() const {
    Mesh m = *this;
    m.vertices.back().color = {255, 0, 0, 255};
    return m;
  }
  Mesh Moved(float dx, float dy) const {
    Mesh m = *this;
    for (SDL_Vertex& v : m.vertices) {
      v.position.x += dx;
      v.position.y += dy;
    }
    return m;
  }
  void DrawTriangles(SDL_Renderer* renderer, SDL_Texture* texture) const {
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
  }
  bool DrawCopy(MeshCopies& copies, SDL_Texture* texture, const SDL_Rect* clip) const {
    return copies.Draw(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()), clip);
  }
};

class MeshCopiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(triangles.renderer, nullptr);
    ASSERT_NE(copied.renderer, nullptr);
    triangleTexture = triangles.Texture(24, 20, 7);
    copiedTexture = copied.Texture(24, 20, 7);
  }
  // Runs before the fixture's members are destroyed, so the textures go while their renderers
  // still live.
  void TearDown() override {
    SDL_DestroyTexture(triangleTexture);
    SDL_DestroyTexture(copiedTexture);
  }
  // One frame: the mesh drawn by SDL on one surface, through the copies on the other (its triangles when
  // they do not draw it, as the renderer does). Whether the copies drew it.
  bool Frame(const Mesh& mesh, const SDL_Rect* clip = nullptr) {
    triangles.Clear();
    copied.Clear();
    SDL_RenderSetClipRect(triangles.renderer, clip);
    SDL_RenderSetClipRect(copied.renderer, clip);
    mesh.DrawTriangles(triangles.renderer, triangleTexture);
    const bool drawn = mesh.DrawCopy(copies, copiedTexture, clip);
    if (!drawn) mesh.DrawTriangles(copied.renderer, copiedTexture);
    // SDL queues its drawing; without the flush a comparison right after Frame could read pixels
    // not yet written.
    SDL_RenderFlush(triangles.renderer);
    SDL_RenderFlush(copied.renderer);
    copies.EndFrame();
    return drawn;
  }

  Surface triangles, copied;
  // Declared after the surfaces, whose renderer and pixels it is built from: members are made in
  // this order and destroyed in reverse.
  MeshCopies copies{copied.renderer, copied.surface};
  SDL_Texture* triangleTexture = nullptr;
  SDL_Texture* copiedTexture = nullptr;
};

TEST_F(MeshCopiesTest, AMeshDrawnAgainTheSameIsBlendedFromItsCopyWithTheTrianglesPixels) {
  const SDL_Rect clip{30, 20, 70, 50};
  struct Case {
    const char* what;
    Mesh mesh;
    const SDL_Rect* clip;
    bool copied;  // else SDL's triangles would not match a copy: they are drawn every time
  };
  // The clip covers x 30 to 100 and y 20 to 70. The panel inside it ends at 35.625 + 60.3 = 95.925
  // and 22.25 + 40.9 = 63.15; the one it cuts starts at x = 5.6. The panel running off ends at
  // 190.2 and 150.7 on a surface of 160 by 120.
  const Case cases[] = {
      {"a panel between pixels", Mesh::Sliced(10.375f, 12.8125f, 97.4f, 61.2f, 9.5f, {255, 255, 255, 255}), nullptr, true},
      {"a tinted, half-transparent panel", Mesh::Sliced(20.5f, 5.25f, 120.0f, 90.75f, 12.0f, {90, 200, 255, 140}), nullptr, true},
      {"a tinted panel inside a clip", Mesh::Sliced(35.625f, 22.25f, 60.3f, 40.9f, 11.0f, {255, 230, 200, 255}), &clip, true},
      {"a panel cut by a clip", Mesh::Sliced(5.6f, 8.1f, 130.3f, 100.9f, 11.0f, {255, 255, 255, 255}), &clip, false},
      {"a panel running off the right and the bottom", Mesh::Sliced(100.2f, 70.7f, 90.0f, 80.0f, 10.0f, {255, 255, 255, 200}), nullptr, false},
      {"a panel of two colours", Mesh::Sliced(10.5f, 10.5f, 60.0f, 60.0f, 10.0f, {255, 255, 255, 255}).Shaded(), nullptr, false},
      {"a fan of triangles", Mesh::Fan(80.3f, 60.6f, 45.0f, {255, 128, 64, 230}), nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Forgets the case before, so that the next frame is a first sight and Copies() counts this
    // mesh alone.
    copies.Clear();
    EXPECT_FALSE(Frame(c.mesh, c.clip)) << "seen once, it is drawn as triangles";
    EXPECT_TRUE(triangles == copied);
    EXPECT_EQ(Frame(c.mesh, c.clip), c.copied) << "seen again the same, it is drawn from its copy";
    EXPECT_EQ(copies.Copies(), c.copied ? 1u : 0u);
    EXPECT_TRUE(triangles == copied);
  }
}

TEST_F(MeshCopiesTest, ACopyFollowsWholePixelMovesOnlyAndGoesWhenNoLongerDrawn) {
  const Mesh panel = Mesh::Sliced(10.375f, 12.8125f, 80.0f, 60.0f, 9.5f, {255, 255, 255, 230});
  // A first sight draws triangles; the second frame is drawn from the copy that the rest of the
  // test needs, hence the ASSERT.
  Frame(panel);
  ASSERT_TRUE(Frame(panel));

  // Each move starts from the panel itself. 10.375 + 7 = 17.375 keeps the fraction .375, while
  // half a pixel makes it .875.
  EXPECT_TRUE(Frame(panel.Moved(7.0f, 3.0f))) << "moved by whole pixels, the copy still serves";
  EXPECT_TRUE(triangles == copied);
  EXPECT_EQ(copies.Copies(), 1u);

  EXPECT_FALSE(Frame(panel.Moved(0.5f, 0.0f))) << "moved by half a pixel its texels fall elsewhere: triangles again";
  EXPECT_TRUE(triangles == copied);

  // The left edge comes to 10.375 - 12 = -1.625. Two frames are drawn, since a refusal on the
  // first would only show a mesh not seen before.
  const Mesh leftOfTheOrigin = panel.Moved(-12.0f, 0.0f);
  EXPECT_FALSE(Frame(leftOfTheOrigin));
  EXPECT_FALSE(Frame(leftOfTheOrigin)) << "SDL cuts negative positions the other way: never copied";
  EXPECT_TRUE(triangles == copied);

  // Three frames that draw nothing are enough for the kept copy to expire.
  for (int i = 0; i < 3; ++i) copies.EndFrame();
  EXPECT_EQ(copies.Copies(), 0u) << "copies no frame drew lately are dropped";
}

TEST_F(MeshCopiesTest, AnotherTextureAtTheSameAddressIsNeverDrawnFromTheOldCopy) {
  const Mesh panel = Mesh::Sliced(10.5f, 12.5f, 80.0f, 60.0f, 9.0f, {255, 255, 255, 255});
  Frame(panel);
  ASSERT_TRUE(Frame(panel));
  // Whether or not SDL gives the new texture the old one's address, it has a copy of its own.
  SDL_DestroyTexture(triangleTexture);
  SDL_DestroyTexture(copiedTexture);
  // Same size, other seed: mesh and texture size match the old copy, and the texels alone tell
  // them apart. The fixture's pointers are replaced, so TearDown destroys the new textures.
  triangleTexture = triangles.Texture(24, 20, 99);
  copiedTexture = copied.Texture(24, 20, 99);
  EXPECT_FALSE(Frame(panel));
  EXPECT_TRUE(triangles == copied);
  EXPECT_TRUE(Frame(panel));
  EXPECT_TRUE(triangles == copied);
}

TEST(MeshCopiesOffTest, NothingIsCopiedOnASurfaceOfAnotherLayoutOrWithoutOne) {
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(other, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(other);
  ASSERT_NE(renderer, nullptr);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 4, 4);
  // One colour and wholly inside the 64 by 64 surface (1.5 to 41.5), so the panel itself gives no
  // reason to refuse.
  const Mesh panel = Mesh::Sliced(1.5f, 1.5f, 40.0f, 40.0f, 1.0f, {255, 255, 255, 255});
  MeshCopies otherLayout(renderer, other), noSurface(renderer, nullptr);
  // Three frames, one more than a copy needs in the tests above. Just the returned value is
  // checked, so the texture needs no pixels.
  for (MeshCopies* copies : {&otherLayout, &noSurface})
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(panel.DrawCopy(*copies, texture, nullptr));
      copies->EndFrame();
    }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(other);
}

}  // namespace
}  // namespace tilvane::render
