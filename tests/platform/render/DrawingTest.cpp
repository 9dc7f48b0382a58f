#include <cstdlib>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/SpriteMask.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/render/Display.h"

namespace tilvane::render {
namespace {

using engine::Color;

TEST_F(RenderTest, AnImageFillsItsRectangleAndNothingElse) {
  MakeImage("Red", 50, 100, 60, 40, {1, 0, 0, 1});
  Draw();
  EXPECT_EQ(renderer->Width(), kWidth);
  EXPECT_EQ(engine::Screen::Height(), kHeight);
  for (auto [x, y] : {std::pair{51, 101}, {109, 139}, {80, 120}}) EXPECT_EQ(At(x, y), kRed) << x << "," << y;
  for (auto [x, y] : {std::pair{48, 120}, {112, 120}, {80, 98}, {80, 142}, {0, 0}, {199, 299}}) EXPECT_EQ(At(x, y), kBackground) << x << "," << y;
}

TEST_F(RenderTest, CanvasOrderAndHierarchyOrderDecideWhatIsOnTop) {
  auto& popup = engine::GameObject::Create("Popup").AddComponent<gui::Canvas>();
  popup.sortingOrder = 5;
  MakeImage("PopupBlue", 0, 0, 100, 100, {0, 0, 1, 1}, &popup.transform());
  MakeImage("LateRed", 50, 50, 100, 100, {1, 0, 0, 1});  // made later, on the lower canvas
  MakeImage("Green", 120, 120, 40, 40, {0, 1, 0, 1});
  MakeImage("OverGreen", 140, 140, 40, 40, {1, 0, 0, 1});  // later sibling, drawn over the green one
  Draw();
  EXPECT_EQ(At(75, 75), kBlue);
  EXPECT_EQ(At(110, 110), kRed);
  EXPECT_EQ(At(130, 130), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(At(150, 150), kRed);
}

TEST_F(RenderTest, GroupAlphaBlendsOverTheBackground) {
  auto& image = MakeImage("Faded", 0, 0, 100, 100, {1, 1, 1, 1});
  image.gameObject().AddComponent<gui::CanvasGroup>().alpha = 0.5f;
  Draw();
  const Rgba c = At(50, 50);
  EXPECT_NEAR(c.r, (255 + 10) / 2, 2);
  EXPECT_NEAR(c.g, (255 + 20) / 2, 2);
  EXPECT_NEAR(c.b, (255 + 30) / 2, 2);
  image.gameObject().GetComponent<gui::CanvasGroup>()->alpha = 0.0f;
  Draw();
  EXPECT_EQ(At(50, 50), kBackground);
}

TEST_F(RenderTest, FilledImagesDrawOnlyTheirShare) {
  struct Case {
    const char* name;
    gui::Image::FillMethod method;
    int origin;
    float amount;
    std::pair<int, int> filled, empty;  // pixels inside the 100x100 image at (50, 100)
  };
  using M = gui::Image::FillMethod;
  const Case cases[] = {
      {"left half", M::Horizontal, 0, 0.5f, {60, 150}, {140, 150}},
      {"right quarter", M::Horizontal, 1, 0.25f, {140, 150}, {110, 150}},
      {"bottom third", M::Vertical, 0, 0.33f, {100, 110}, {100, 160}},
      {"top half", M::Vertical, 1, 0.5f, {100, 190}, {100, 110}},
      // Radial from the top, clockwise: a quarter covers the upper right, not the upper left.
      {"radial quarter", M::Radial360, 2, 0.25f, {130, 180}, {70, 180}},
      {"radial three quarters", M::Radial360, 2, 0.75f, {70, 120}, {70, 180}},
  };
  auto& image = MakeImage("Bar", 50, 100, 100, 100, {1, 0, 0, 1});
  image.type = gui::Image::Type::Filled;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;
    Draw();
    EXPECT_EQ(At(c.filled.first, c.filled.second), kRed);
    EXPECT_EQ(At(c.empty.first, c.empty.second), kBackground);
  }
  image.fillAmount = 0.0f;
  Draw();
  EXPECT_EQ(At(100, 150), kBackground);
}

TEST_F(RenderTest, WorldSpritesDrawThroughTheCameraBySortingOrder) {
  auto& back = engine::GameObject::Create("Back").AddComponent<engine::SpriteRenderer>();
  back.color = {0, 0, 1, 1};
  back.sortingOrder = 2;
  auto& front = engine::GameObject::Create("Front").AddComponent<engine::SpriteRenderer>();
  front.color = {1, 0, 0, 1};
  front.sortingOrder = 1;  // made later, but ordered lower: drawn under
  front.transform().SetPosition({0.5f, 0, 0});
  Draw();
  // The camera sees 3 units across 300 pixels: the unit sprite at the origin covers (50..150, 100..200).
  EXPECT_EQ(At(100, 150), kBlue);
  EXPECT_EQ(At(140, 150), kBlue);
  EXPECT_EQ(At(170, 150), kRed);
  EXPECT_EQ(At(40, 150), kBackground);
  // Widgets draw over the world.
  MakeImage("Hud", 90, 140, 20, 20, {0, 1, 0, 1});
  Draw();
  EXPECT_EQ(At(100, 150), (Rgba{0, 255, 0, 255}));
}

// A mask cuts the layers it names to its rectangle, and only while it is active; other layers draw whole.
TEST_F(RenderTest, ASpriteMaskCutsTheLayersItNamesToItsRectangle) {
  auto& piece = engine::GameObject::Create("Piece").AddComponent<engine::SpriteRenderer>();
  piece.color = {1, 0, 0, 1};
  piece.sortingLayerName = "Entities";
  piece.size = {2, 2};  // (0..200, 50..250) on the screen
  auto& frame = engine::GameObject::Create("Frame").AddComponent<engine::SpriteRenderer>();
  frame.color = {0, 0, 1, 1};
  frame.transform().SetPosition({0, -1.25f, 0});
  frame.size = {0.2f, 0.2f};  // (90..110, 15..35), on the Default layer, outside the mask
  auto& mask = engine::GameObject::Create("BoardMask").AddComponent<engine::SpriteMask>();
  mask.sortingLayers = {"Entities"};
  mask.size = {1, 1};  // (50..150, 100..200)
  Draw();
  EXPECT_EQ(At(100, 150), kRed);
  EXPECT_EQ(At(52, 102), kRed);
  EXPECT_EQ(At(148, 198), kRed);
  for (auto [x, y] : {std::pair{45, 150}, {155, 150}, {100, 95}, {100, 205}, {10, 60}}) EXPECT_EQ(At(x, y), kBackground) << x << "," << y;
  EXPECT_EQ(At(100, 25), kBlue) << "a layer the mask does not name is not cut";

  // Moving the mask moves the cut, and the frame drawn again in part shows it.
  mask.transform().SetPosition({0.5f, 0, 0});
  Draw();
  EXPECT_EQ(At(170, 150), kRed);
  EXPECT_EQ(At(80, 150), kBackground);

  mask.gameObject().SetActive(false);
  Draw();
  EXPECT_EQ(At(10, 60), kRed) << "an inactive mask cuts nothing";
  EXPECT_EQ(At(190, 240), kRed);
}

// A triangle pointing up, turned about its centre: a quarter turn either way must turn it, not mirror it.
TEST_F(RenderTest, TurnedWorldSpritesPointWhereTheyAreTurned) {
  SpriteCatalogue catalogue;
  SpriteDefinition triangle;
  triangle.name = "arrow";
  triangle.shape = SpriteShape::Triangle;
  triangle.color = {0, 0, 1, 1};
  catalogue.Add(triangle);
  renderer->SetCatalogue(std::move(catalogue));
  auto& arrow = engine::GameObject::Create("Arrow").AddComponent<engine::SpriteRenderer>();
  arrow.sprite = "arrow";
  struct Case {
    float degrees;
    std::pair<int, int> tip, emptyCorner, baseCorner;  // pixels inside the unit square at (50..150, 100..200)
  };
  const Case cases[] = {
      {0, {100, 190}, {55, 195}, {55, 105}},
      {90, {58, 150}, {55, 195}, {145, 195}},    // counter-clockwise: points left
      {180, {100, 110}, {55, 105}, {55, 195}},
      {270, {142, 150}, {145, 195}, {55, 195}},  // points right
  };
  // Turned sprites are drawn as triangles, whose texture is sampled between texels.
  auto blue = [this](std::pair<int, int> p) {
    const Rgba c = At(p.first, p.second);
    return c.b > 180 && c.r < 40 && c.g < 40;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    arrow.transform().SetLocalRotation(c.degrees);
    Draw();
    EXPECT_TRUE(blue(c.tip)) << At(c.tip.first, c.tip.second);
    EXPECT_EQ(At(c.emptyCorner.first, c.emptyCorner.second), kBackground);
    EXPECT_TRUE(blue(c.baseCorner)) << At(c.baseCorner.first, c.baseCorner.second);
  }
}

TEST_F(RenderTest, CatalogueSpritesKeepTheirShapeAndUnknownOnesArePlaceholders) {
  SpriteCatalogue catalogue;
  SpriteDefinition circle;
  circle.name = "dot";
  circle.shape = SpriteShape::Circle;
  circle.color = {0, 0, 1, 1};
  catalogue.Add(circle);
  renderer->SetCatalogue(std::move(catalogue));
  auto& dot = MakeImage("Dot", 0, 0, 100, 100, Color::White());
  dot.sprite = "dot";
  auto& missing = MakeImage("Missing", 100, 200, 100, 100, Color::White());
  missing.sprite = "no_such_sprite";
  core::LogCapture log;
  Draw();
  Draw();
  EXPECT_EQ(At(50, 50), kBlue);
  EXPECT_EQ(At(3, 3), kBackground);  // outside the circle, in the image's corner
  EXPECT_EQ(At(150, 250), (Rgba{255, 0, 255, 255}));
  std::size_t reports = 0;
  for (const auto& e : log.Entries()) reports += e.message.find("no_such_sprite") != std::string::npos;
  EXPECT_EQ(reports, 1u);
}

// A sprite's fill lays white over its own shape by the share asked, and over nothing outside it.
TEST_F(RenderTest, ASpritesFillTurnsItsShapeTowardWhiteOnly) {
  SpriteCatalogue catalogue;
  SpriteDefinition circle;
  circle.name = "dot";
  circle.shape = SpriteShape::Circle;
  circle.color = {0, 0, 1, 1};
  catalogue.Add(circle);
  renderer->SetCatalogue(std::move(catalogue));
  auto& dot = engine::GameObject::Create("Dot").AddComponent<engine::SpriteRenderer>();
  dot.sprite = "dot";
  struct Case {
    float fill;
    Rgba centre;
  };
  for (const Case& c : {Case{0.0f, kBlue}, Case{1.0f, Rgba{255, 255, 255, 255}}, Case{0.5f, Rgba{128, 128, 255, 255}},
                        Case{0.0f, kBlue}}) {
    dot.fill = c.fill;
    Draw();
    const Rgba centre = At(100, 150);
    EXPECT_NEAR(centre.r, c.centre.r, 2) << "fill " << c.fill;
    EXPECT_NEAR(centre.g, c.centre.g, 2) << "fill " << c.fill;
    EXPECT_EQ(centre.b, c.centre.b) << "fill " << c.fill;
    EXPECT_EQ(At(52, 102), kBackground) << "the unit square's corner lies outside the circle";
  }
}

TEST_F(RenderTest, NoDisplayMeansNoWindowAndAClearReason) {
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string savedDriver = driver ? driver : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  EXPECT_FALSE(HasDisplay());
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  core::LogCapture log;
  EXPECT_EQ(SdlRenderer::CreateWindowed(), nullptr);
  EXPECT_TRUE(log.Contains("run headless"));
  if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
  if (savedDriver.empty()) unsetenv("SDL_VIDEODRIVER");
  else setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
}

}  // namespace
}  // namespace tilvane::render
