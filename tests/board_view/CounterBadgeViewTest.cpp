/*
 * Puts shipped piece prefabs on a board view and checks the countdown badge they draw. A test
 * instantiates a piece, gives its controller a number, advances the harness clock, then reads
 * either the badge itself or the texts in the canvas draw list. Instantiating by path relies on
 * the templates registered in SetUp. The magic hat and the vacuum cleaner are also injected with a
 * coroutine handler before their first number, and their text is read only after time has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/ItemCatalogueAsset.h"
#include "board/model/entities/Items.h"
#include "board_view/BoardBadge.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/CounterBadgeController.h"
#include "board_view/MagicHatController.h"
#include "board_view/VacuumCleanerItemController.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// The shipped piece views under a camera at the origin, ten world units tall on the default screen.
class CounterBadgeViewTest : public testing::HarnessTest {
 protected:
  // The catalogue is kept in the fixture, so the object handed to the template registration lives
  // as long as the test does. The camera is stored as well, because the follow test projects with
  // it and changes its size.
  void SetUp() override {
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    camera = &cameraObject.AddComponent<engine::Camera>();
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    items = board::Items::Load();
    BoardViewTemplates::Register(
        board::BoardConfigLoader::Load<board::CoreGamePrefabs>(board::BoardConfigLoader::CoreGamePrefabsPath), *items);
  }

  // The texts the window would draw this frame.
  static std::vector<std::string> DrawnTexts() {
    // Canvases are updated before the list is built, so a test can assert straight after a call
    // such as FadeOutText without running a frame first.
    std::vector<gui::UIDrawItem> drawn;
    gui::Canvas::ForceUpdateCanvases();
    gui::Canvas::BuildDrawList(drawn);
    std::vector<std::string> texts;
    // Other graphics fail the cast and are skipped. A text at alpha 0 is skipped too, so a faded
    // badge counts as not drawn even if its item is still listed.
    for (const auto& item : drawn)
      if (auto* text = dynamic_cast<const gui::Text*>(item.graphic); text && item.alpha > 0.0f)
        texts.push_back(text->GetText());
    return texts;
  }

  engine::Camera* camera = nullptr;
  std::unique_ptr<board::Items> items;
};

TEST_F(CounterBadgeViewTest, AClockAndAnIceBombDrawTheirCountdownPulseOnEachChangeAndFade) {
  for (const char* prefab : {"CoreGame\\Items\\timerItem", "CoreGame\\Items\\iceBombItem"}) {
    SCOPED_TRACE(prefab);
    auto& piece = engine::Resources::Instantiate(prefab);
    auto* counter = piece.GetComponent<CounterBadgeController>();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->badge, nullptr);
    counter->Setup(3);
    harness.RunFrames(1);
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"3"});

    // The pulse is sampled twice: 0.15 s after the change the number must be more than 5% larger,
    // and at 0.55 s it must be back at exactly its normal size.
    counter->SetLayerText(2);
    harness.RunFor(0.15);
    EXPECT_EQ(counter->badge->Label().GetText(), "2");
    EXPECT_GT(counter->badge->Group().LocalScale().x, 1.05f) << "the drawn number swells";
    harness.RunFor(0.4);
    EXPECT_FLOAT_EQ(counter->badge->Group().LocalScale().x, 1.0f);

    // No frame runs between the fades and the checks, so both have to take effect within the call.
    counter->FadeOutText();
    EXPECT_TRUE(DrawnTexts().empty()) << "faded out while ringing";
    counter->FadeInText();
    EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"2"});
    // Destroying the controller's counter already empties the draw list while the piece still
    // exists. The piece then goes immediately, so the next prefab in the loop starts from an empty
    // canvas and its single expected text holds.
    counter->Destroy();
    EXPECT_TRUE(DrawnTexts().empty());
    engine::Engine::Current().DestroyImmediate(piece);
  }
}

TEST_F(CounterBadgeViewTest, ABadgeFollowsItsPieceAndKeepsItsWorldSizeWhateverTheCamera) {
  auto& piece = engine::Resources::Instantiate("CoreGame\\Items\\timerItem");
  BoardBadge& badge = *piece.GetComponent<BoardBadge>();
  piece.GetComponent<CounterBadgeController>()->Setup(5);
  for (engine::Vector3 at : {engine::Vector3{2.0f, 3.0f, 0.0f}, engine::Vector3{-1.5f, -2.0f, 0.0f}}) {
    piece.transform().SetPosition(at);
    harness.RunFrames(1);
    // The offset is added in world space before projecting, so the badge's distance from the piece
    // scales with the camera like the board does.
    const engine::Vector3 expected = camera->WorldToScreenPoint(at + badge.offset);
    EXPECT_NEAR(badge.ScreenPosition().x, expected.x, 0.01f);
    EXPECT_NEAR(badge.ScreenPosition().y, expected.y, 0.01f);
    gui::Canvas::ForceUpdateCanvases();
    // This reads the laid-out rectangle rather than the position the badge computed, which is why
    // it allows half a pixel instead of 0.01.
    const engine::Vector2 drawn = badge.Group().gameObject().GetComponent<gui::RectTransform>()->ScreenCenter();
    EXPECT_NEAR(drawn.x, expected.x, 0.5f) << "drawn where the piece is";
    EXPECT_NEAR(drawn.y, expected.y, 0.5f);
  }
  const int near = badge.Label().fontSize;
  camera->orthographicSize *= 2.0f;
  harness.RunFrames(1);
  // The halving is an integer division and the tolerance of 1 absorbs rounding: a size of 41 gives
  // 20, so 19 to 21 pass.
  EXPECT_NEAR(badge.Label().fontSize, near / 2, 1) << "twice the board in view: half the pixels";
}

TEST_F(CounterBadgeViewTest, ABadgeHidesWithItsPooledPieceAndGoesWithIt) {
  auto& piece = engine::Resources::Instantiate("CoreGame\\Items\\iceBombItem");
  piece.GetComponent<CounterBadgeController>()->Setup(4);
  // The reference tests false once the badge is destroyed, which the check at the end needs; a raw
  // pointer would dangle there.
  engine::Ref<BoardBadge> badge = piece.GetComponent<BoardBadge>();
  harness.RunFrames(1);
  ASSERT_TRUE(badge->IsShown());

  piece.SetActive(false);
  EXPECT_TRUE(DrawnTexts().empty());
  piece.SetActive(true);
  EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"4"});

  engine::Engine::Current().Destroy(piece);
  // Destroy takes effect with the frame, so one has to run before the badge is expected to be
  // gone.
  harness.RunFrames(1);
  EXPECT_FALSE(badge);
  EXPECT_TRUE(DrawnTexts().empty());
  // The canvas is a separate object that outlives the piece, so a child count of 0 shows that the
  // badge removed its own widget.
  const engine::GameObject* canvas = engine::GameObject::Find(BoardBadge::CanvasName);
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->transform().ChildCount(), 0) << "no widget left behind";
}

// A hat wanting blue beads, from a catalogue whose blue bead has an editor icon.
TEST_F(CounterBadgeViewTest, AMagicHatShowsTheIconOfWhatItWantsAndItsAmountWrittenRightToLeftAware) {
  board::ItemCatalogueAsset asset;
  board::ItemModel bead;
  bead.name = "BlueBead";
  bead.itemType = board::ItemType::BlueBead;
  bead.layer = 1;
  bead.editorSprite = "Board/Bead/Blue";
  board::ItemModel hat;
  hat.name = "MagicHat";
  hat.itemType = board::ItemType::MagicHat;
  hat.layer = 1;
  hat.visualSortingOrder = 15;
  asset.items = {bead, hat};
  // This local catalogue is used instead of the fixture's, so the test decides which kinds have an
  // icon and which sorting order the hat has: 15, from which the expected 16 follows.
  board::Items catalogue(std::move(asset));
  auto& coroutines = engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  di::DiContainer container;
  container.Bind<board::Items>().FromInstance(catalogue);
  container.Bind<app::CoroutineHandler>().FromInstance(coroutines);

  auto& piece = engine::Resources::Instantiate("CoreGame\\Items\\MagicHat");
  auto& counter = *piece.GetComponent<MagicHatController>();
  ASSERT_NE(counter.badge, nullptr);
  // Instantiate does not go through this container, so the controller receives the catalogue and
  // the coroutine handler here, before Setup needs the icon.
  container.Inject(counter);
  counter.Setup(board::ItemType::BlueBead, 12);
  EXPECT_EQ(counter.badge->Icon(), "Board/Bead/Blue");
  EXPECT_EQ(counter.CanvasSortingOrder, 16) << "one above the hat";
  harness.RunFor(0.05);
  EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"12"});

  counter.SetAmountText(11);
  EXPECT_EQ(counter.badge->Label().GetText(), "12") << "written once the text has settled, not in the same frame";
  harness.RunFor(0.05);
  EXPECT_EQ(counter.badge->Label().GetText(), "11");

  // A wanted piece without an editor icon: the number alone, never a blank square.
  counter.Setup(board::ItemType::RedBead, 4);
  // Red beads have no entry at all in this catalogue, so a lookup that finds nothing must also
  // clear the blue icon left by the earlier Setup.
  EXPECT_FALSE(counter.badge->HasIcon());
  std::vector<gui::UIDrawItem> drawn;
  gui::Canvas::ForceUpdateCanvases();
  gui::Canvas::BuildDrawList(drawn);
  for (const auto& item : drawn) EXPECT_EQ(dynamic_cast<const gui::Image*>(item.graphic), nullptr);
}

// The cleaner's leg count is drawn over it; a count driven below zero leaves the last number, and at the
// cleaner's end the counter fades over the given time rather than vanishing.
TEST_F(CounterBadgeViewTest, AVacuumCleanerDrawsItsLegCountAndFadesItOutAtItsEnd) {
  auto& coroutines = engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
  di::DiContainer container;
  container.Bind<app::CoroutineHandler>().FromInstance(coroutines);
  auto& piece = engine::Resources::Instantiate("CoreGame\\Items\\VacuumCleaner");
  auto* counter = piece.GetComponent<VacuumCleanerItemController>();
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(counter->badge, nullptr);
  container.Inject(*counter);

  counter->SetFillAmountText(3);
  harness.RunFor(0.05);
  EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"3"});
  counter->SetFillAmountText(0);
  // Both calls come before any time passes. The -2 must neither be written nor cancel the 0 that
  // is still waiting to be written.
  counter->SetFillAmountText(-2);
  harness.RunFor(0.05);
  EXPECT_EQ(DrawnTexts(), std::vector<std::string>{"0"}) << "the count reached, and nothing below it written";

  counter->FadeOutCanvasGroup(0.1f);
  // The first sample falls inside the 0.1 s fade; the second, at 0.15 s, is past its end, where
  // alpha must be exactly 0.
  harness.RunFor(0.05);
  EXPECT_GT(counter->badge->Alpha(), 0.0f);
  EXPECT_LT(counter->badge->Alpha(), 1.0f) << "half way through the fade";
  harness.RunFor(0.1);
  EXPECT_FLOAT_EQ(counter->badge->Alpha(), 0.0f);
  EXPECT_TRUE(DrawnTexts().empty());
}

}  // namespace
}  // namespace tilvane::board_view
