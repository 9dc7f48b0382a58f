/*
 * Feeds hand-written JSON, the game's own catalogue and the built art atlas through
 * SpriteCatalogue, and checks both the definitions that come out and the number of log lines made
 * on the way. A LogCapture is opened before the parse or load it watches, so its counts belong to
 * that call. Where pixels matter, a definition from Find is rasterized or its image file is read
 * with Png, and the alpha at one chosen point tells whether anything was drawn there. The Png
 * round trip is tested here by itself as well, including its refusals.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/core/Log.h"
#include "platform/render/Png.h"
#include "platform/render/SpriteCatalogue.h"
#include "platform/render/SpriteRasterizer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace tilvane::render {
namespace {

TEST(SpriteCatalogueTest, BrokenFilesGiveAnEmptyCatalogueAndAnError) {
  // In turn: no text, an unclosed object, an array at the top, "sprites" that is not an object,
  // and an object without "sprites".
  const char* texts[] = {"", "{", "[1, 2]", "{\"sprites\": 3}", "{\"other\": {}}"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // A new capture for each text, so that the count of one error is for this text and does not
    // add up over the loop.
    core::LogCapture log;
    EXPECT_TRUE(SpriteCatalogue::Parse(text, "/tmp").Empty());
    EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
  }
  core::LogCapture log;
  EXPECT_TRUE(SpriteCatalogue::Load("/no/such/catalogue.json").Empty());
  EXPECT_EQ(log.Count(core::LogLevel::Error), 1u);
}

// Eight entries go in and four come out. A bad kind of shape, a non-object or a path leaving the
// base folder drops the whole entry, while a bad colour or size costs just that value.
TEST(SpriteCatalogueTest, BadEntriesAreSkippedOrMendedWithAWarning) {
  const char* text = R"({"sprites": {
    "ok": {"shape": "star", "color": "#FF000080", "size": [32, 16], "points": 6},
    "blob": {"shape": "blob"},
    "number": 7,
    "escape": {"file": "../../etc/passwd.png"},
    "absolute": {"file": "/etc/passwd.png"},
    "pale": {"shape": "circle", "color": "red", "size": [0, 99999]},
    "round": {"shape": "roundedRect", "size": [100, 40], "radius": 500},
    "photo": {"file": "images/photo.png"}
  }})";
  core::LogCapture log;
  const SpriteCatalogue c = SpriteCatalogue::Parse(text, "/assets/sprites");
  EXPECT_EQ(c.Size(), 4u);
  for (const char* gone : {"blob", "number", "escape", "absolute"}) EXPECT_EQ(c.Find(gone), nullptr) << gone;

  const SpriteDefinition* ok = c.Find("ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->shape, SpriteShape::Star);
  EXPECT_EQ(ok->width, 32);
  EXPECT_EQ(ok->points, 6);
  // The last two hex digits of #FF000080 are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(ok->color.a, 128 / 255.0f, 1e-3f);

  // "red" is not in the # form, so the colour falls back to white, and the size [0, 99999] gives
  // way to a width of 64.
  const SpriteDefinition* pale = c.Find("pale");
  ASSERT_NE(pale, nullptr);
  EXPECT_EQ(pale->color, engine::Color::White());
  EXPECT_EQ(pale->width, 64);

  // A corner radius larger than the shape is cut to half its short side, and slices keep it.
  const SpriteDefinition* round = c.Find("round");
  ASSERT_NE(round, nullptr);
  // The short side of 100 x 40 is 40, so 500 becomes 20. This cut logs nothing, which the warning
  // count below relies on.
  EXPECT_FLOAT_EQ(round->radius, 20.0f);
  EXPECT_FLOAT_EQ(round->border, 20.0f);

  // A relative file is joined to the folder given to Parse as its second argument.
  EXPECT_EQ(c.Find("photo")->file, std::filesystem::path("/assets/sprites/images/photo.png"));
  EXPECT_EQ(log.Count(core::LogLevel::Warning), 6u);  // each skipped entry, the colour and the size
}

TEST(SpriteCatalogueTest, EveryShapeOfTheGamesCatalogueHasInkAtItsHeart) {
  core::LogCapture log;
  const SpriteCatalogue catalogue = SpriteCatalogue::LoadDefault();
  EXPECT_EQ(log.Count(core::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(core::LogLevel::Warning), 0u);
  // A lower bound and not an exact count, so sprites can be added to the catalogue without
  // touching this test.
  ASSERT_GT(catalogue.Size(), 20u);
  for (const char* name : {"white", "panel", "button_green", "circle", "ring", "star", "icon_heart", "piece_red"}) {
    SCOPED_TRACE(name);
    const SpriteDefinition* def = catalogue.Find(name);
    ASSERT_NE(def, nullptr);
    const Bitmap bitmap = SpriteRasterizer::Rasterize(*def);
    // Checked with ASSERT because the index below steps from row to row by the bitmap's width.
    ASSERT_EQ(bitmap.width, def->width);
    // Four bytes a pixel, alpha last: at width 64 the point (32, 2) is byte (2 * 64 + 32) * 4 + 3
    // = 643.
    const auto alphaAt = [&](int x, int y) { return bitmap.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x)) * 4 + 3]; };
    // A ring is empty in the middle but inked on its band; every other shape is inked at the centre.
    if (def->shape == SpriteShape::Ring) EXPECT_GT(alphaAt(bitmap.width / 2, 2), 200);
    else EXPECT_GT(alphaAt(bitmap.width / 2, bitmap.height / 2), 200);
  }
}

TEST(SpriteCatalogueTest, ImageFilesAreReadDefensively) {
  testing::TempDir dir("tilvane-png");
  Bitmap tiny;
  tiny.width = 2;
  tiny.height = 1;
  // Opaque red, then half-transparent blue. The blue must come back as 255 and not scaled by its
  // alpha, so the round trip also shows that colours are stored unmultiplied.
  tiny.rgba = {255, 0, 0, 255, 0, 0, 255, 128};
  ASSERT_TRUE(Png::Write(dir.Path() / "tiny.png", tiny));
  const auto back = Png::Read(dir.Path() / "tiny.png");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->rgba, tiny.rgba);

  { std::ofstream(dir.Path() / "fake.png") << "not a png at all"; }
  // The reason is optional: this call asks for it, and the one for the absent file goes without.
  std::string error;
  EXPECT_FALSE(Png::Read(dir.Path() / "fake.png", &error).has_value());
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Png::Read(dir.Path() / "absent.png").has_value());
  EXPECT_FALSE(Png::Read(dir.Path() / "tiny.png", nullptr, 1).has_value());  // wider than allowed
}

TEST(SpriteCatalogueTest, AtlasSpritesNameAPartOfTheirImage) {
  // Five of the six entries each break one rule for "rect": four numbers, whole numbers, no
  // negative origin, no zero side, and an array rather than text.
  const char* text = R"({"sprites": {
    "cell":   {"file": "sprites.png", "rect": [4, 8, 96, 64], "border": 12},
    "short":  {"file": "sprites.png", "rect": [0, 0, 96]},
    "float":  {"file": "sprites.png", "rect": [0.5, 0, 96, 96]},
    "left":   {"file": "sprites.png", "rect": [-1, 0, 96, 96]},
    "empty":  {"file": "sprites.png", "rect": [0, 0, 0, 96]},
    "text":   {"file": "sprites.png", "rect": "0 0 96 96"}
  }})";
  core::LogCapture log;
  const SpriteCatalogue c = SpriteCatalogue::Parse(text, "/build/art");
  EXPECT_EQ(c.Size(), 1u);
  EXPECT_EQ(log.Count(core::LogLevel::Warning), 5u);
  const SpriteDefinition* cell = c.Find("cell");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->file, std::filesystem::path("/build/art/sprites.png"));
  EXPECT_EQ(cell->region, (PixelRect{4, 8, 96, 64}));
  // No "size" is given, so the sprite takes its width and height from the last two numbers of the
  // rect.
  EXPECT_EQ(cell->width, 96);
  EXPECT_EQ(cell->height, 64);
  EXPECT_EQ(cell->border, 12.0f);

  // Overlay replaces an entry of the same name and keeps the others: "cell" turns from a rectangle
  // into the atlas picture, "dim" stays, and the size is 2, not 3.
  SpriteCatalogue shapes = SpriteCatalogue::Parse(R"({"sprites": {"cell": {"shape": "rect"}, "dim": {"shape": "rect"}}})", "/a");
  shapes.Overlay(c);
  EXPECT_EQ(shapes.Size(), 2u);
  EXPECT_EQ(shapes.Find("cell")->shape, SpriteShape::File);
  EXPECT_EQ(shapes.Find("dim")->shape, SpriteShape::Rect);
}

// The built atlas: every sprite lies inside the image and has ink at its heart, and the board's own names
// are drawn from it rather than from plain shapes.
TEST(SpriteCatalogueTest, TheBuiltArtAtlasCoversTheBoard) {
  const std::filesystem::path art = SpriteCatalogue::ArtCataloguePath();
  ASSERT_FALSE(art.empty()) << "the build made no art atlas";
  const SpriteCatalogue atlas = SpriteCatalogue::Load(art);
  ASSERT_FALSE(atlas.Empty());
  std::string error;
  // Read at the first name and kept for the rest, so the image is decoded once. This counts on the
  // listed sprites sharing one file.
  std::optional<Bitmap> image;
  for (const char* name : {"Board/Slot", "Board/Item", "Board/Tile", "Board/Item/Slipper", "Board/Item/Camera",
                           "Board/Item/Bag", "Board/Item/IcePack", "Board/Item/Hat", "Board/Item/horizontal",
                           "Board/Item/vertical", "Board/Item/bomb", "Board/Item/rainbow", "Board/Item/paper_plane",
                           "sprites/RedBeadTarget", "sprites/Box", "sprites/Carpet", "panel_goals", "panel_moves"}) {
    SCOPED_TRACE(name);
    const SpriteDefinition* def = atlas.Find(name);
    ASSERT_NE(def, nullptr);
    ASSERT_TRUE(def->region.has_value());
    if (!image) image = Png::Read(def->file, &error);
    ASSERT_TRUE(image.has_value()) << error;
    const PixelRect& r = *def->region;
    // ASSERT, not EXPECT: past the edge of the image the centre pixel below could lie outside the
    // buffer.
    ASSERT_LE(r.x + r.width, image->width);
    ASSERT_LE(r.y + r.height, image->height);
    // For a region {4, 8, 96, 64} the centre is (4 + 48, 8 + 32) = (52, 40), counted in the whole
    // image.
    const int cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    EXPECT_GT(image->rgba[(static_cast<std::size_t>(cy) * static_cast<std::size_t>(image->width) + static_cast<std::size_t>(cx)) * 4 + 3], 200);
  }
  // The default catalogue must already have the atlas laid over it, or this name would not be a
  // File sprite.
  EXPECT_EQ(SpriteCatalogue::LoadDefault().Find("Board/Slot")->shape, SpriteShape::File);
}

}  // namespace
}  // namespace tilvane::render
