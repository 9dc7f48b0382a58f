// The shop's page over the test catalogue: cards by SortOrder, collapsed on demand, prices, shines, buying.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/UIPrefabs.h"
#include "economy/screens/LuckyWheelCustomRewardCanvasController.h"
#include "economy/screens/ShopCanvasController.h"
#include "economy/screens/ShopScreenTemplates.h"
#include "economy/screens/ShopShineEffect.h"
#include "economy/shop/ShopTestScope.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/di/Context.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/render/Png.h"
#include "platform/render/RuntimeSprites.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextureLoader.h"
#include "ui/UIPlacementElement.h"
#include "ui/UIPlacementManager.h"
#include "ui/UIPlacementProvider.h"
#include "ui/kit/UIPlacementSlots.h"

namespace tilvane::economy {
namespace {

class ShopCanvasTest : public testing::ShopTestScope {
 protected:
  // The prefab key is set before the templates are registered from the same prefabs object, and
  // Instantiate is then given that key. The expanded flag goes into ShopData before the canvas
  // exists, so the page starts in the wanted state. Instantiate does not go through the container,
  // hence the explicit Inject.
  ShopCanvasController& Open(bool expanded) {
    prefabs.ShopCanvas = "Test/ShopCanvas";
    RegisterShopScreenTemplates(prefabs);
    Get<ShopData>().IsShopPageExpanded = expanded;
    auto& canvas = engine::Resources::Instantiate<ShopCanvasController>(prefabs.ShopCanvas);
    context->Container().Inject(canvas);
    return canvas;
  }
  // Keeps the order of the cards, so comparing the result with a list checks sorting and
  // visibility at once. ActiveInHierarchy also leaves out a card whose own object is on but whose
  // parent is switched off.
  static std::vector<std::string> Shown(const std::vector<ShopCanvasController::Card>& cards) {
    std::vector<std::string> ids;
    for (const auto& card : cards)
      if (card.root->ActiveInHierarchy()) ids.push_back(card.packageId);
    return ids;
  }
  app::UIPrefabs prefabs;
};

TEST_F(ShopCanvasTest, CollapsedItShowsTheFirstCoinPacksAndExpandedEveryCard) {
  ShopCanvasController& canvas = Open(false);
  EXPECT_EQ(Shown(canvas.CoinCards()), (std::vector<std::string>{"coins_500", "coins_1200", "coins_2500"}));
  EXPECT_TRUE(Shown(canvas.BundleCards()).empty()) << "collapsed: coin packs only";
  EXPECT_TRUE(canvas.expandButton->gameObject().ActiveInHierarchy());
  // The click event is raised directly, without pointer input. The canvas must change at once,
  // because no frame runs before the checks, and it must write the new state back to ShopData.
  canvas.expandButton->onClick.Invoke();
  EXPECT_TRUE(canvas.IsExpanded());
  EXPECT_TRUE(Get<ShopData>().IsShopPageExpanded);
  EXPECT_EQ(Shown(canvas.BundleCards()), std::vector<std::string>{"bundle_starter"});
  EXPECT_FALSE(canvas.expandButton->gameObject().ActiveInHierarchy());

  EXPECT_EQ(canvas.CoinCards()[1].amountText->GetText(), "1200");
  EXPECT_EQ(canvas.CoinCards()[1].priceText->GetText(), "1.99 USD") << "the store's localized price";
  const auto groups = canvas.ShineGroups();
  // An ASSERT, because the next lines index both groups. Their sizes match the cards: one bundle,
  // three coin packs.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].size(), 1u) << "bundles first";
  EXPECT_EQ(groups[1].size(), 3u);
}

TEST_F(ShopCanvasTest, ACardBuysItsPackageAndTheCloseButtonClosesTheShop) {
  // From zero, the final balance is exactly what the package granted: 0 + 1200 = 1200.
  prefs->ResourcesData->SetCoins(0);
  // Opening through the state manager marks the shop as showing and sets its state, so the checks
  // after the close button see a real change.
  Get<ShopStateManager>().OpenShopOnDemand(ShopOpenSource::HeartPopup);
  ShopCanvasController& canvas = Open(false);
  canvas.CoinCards()[1].buyButton->onClick.Invoke();
  // The click only starts the purchase. The chosen package is readable straight away, while the
  // coins are checked after IsPurchasing has gone back to false.
  EXPECT_EQ(Get<ShopData>().PackageToBuy->UniqueId, "coins_1200");
  ASSERT_TRUE(harness.RunUntil([this] { return !Get<ShopStateManager>().IsPurchasing(); }, 600));
  EXPECT_EQ(Coins(), 1200);
  canvas.closeButton->onClick.Invoke();
  EXPECT_FALSE(Get<ShopData>().IsShopShowing);
  EXPECT_EQ(Get<ShopStateManager>().CurrentState(), ShopStateEntity::Null);
}

TEST_F(ShopCanvasTest, AShineSweepsOnceOrRepeatsAfterItsDelay) {
  ShopCanvasController& canvas = Open(true);
  ShopShineEffect& shine = *canvas.CoinCards()[0].shine;
  // With a sweep of 0.5 s, the check at 0.25 s falls in the middle of it and the one at 0.75 s
  // after its end.
  shine.SetDuration(0.5f);
  shine.Play();
  harness.RunFor(0.25);
  EXPECT_TRUE(shine.IsSweeping());
  harness.RunFor(0.5);
  EXPECT_FALSE(shine.IsSweeping());
  EXPECT_EQ(shine.Plays(), 1);
  shine.SetLoop(true);
  // The delay counts from the end of a sweep, so the period is 0.5 + 1.0 = 1.5 s. In 2 s sweeps
  // start at 0 and 1.5. Play does not reset the counter, so the single sweep from before makes it
  // three.
  shine.SetLoopDelay(1.0f);
  shine.Play();
  harness.RunFor(2.0);
  EXPECT_EQ(shine.Plays(), 3) << "a sweep every 1.5 s";
}

// The wheel's custom-prize screen shows the sponsor's message as plain text; continue takes input once the
// screen has started, and the spin ends once, when the screen is gone.
TEST_F(ShopCanvasTest, TheCustomPrizeScreenShowsItsMessageAndEndsTheSpinOnceWhenItIsGone) {
  LuckyWheelCustomRewardCanvasController::RegisterTemplate();
  di::DiContainer screens;
  screens.BindFactory<LuckyWheelCustomRewardCanvasController::Factory>().FromComponentInNewTemplate(
      LuckyWheelCustomRewardCanvasController::TemplatePath);
  int ended = 0;
  // The callback holds the counter by reference, so the counter is declared before the screen is
  // made. The null picture is allowed: this screen has a message only.
  auto* screen = screens.Resolve<LuckyWheelCustomRewardCanvasController::Factory>().Create(nullptr, [&] { ++ended; });
  ASSERT_NE(screen, nullptr);
  screen->SetupDescription("<b>A cinema ticket</b>");
  EXPECT_TRUE(screen->description->IsPlainText());
  EXPECT_FALSE(screen->continueButton->interactable);
  harness.RunFrames(2);
  EXPECT_TRUE(screen->continueButton->interactable);
  // Both clicks come before the next frame, while the screen object can still be used. A double
  // tap must therefore end the spin once. After the following frames the screen pointer is not
  // read again.
  screen->continueButton->onClick.Invoke();
  screen->continueButton->onClick.Invoke();
  harness.RunFrames(2);
  EXPECT_EQ(ended, 1);
}

// Drawn through the renderer's software path: the sponsor's downloaded picture fills the prize's place, and
// the screen lets the picture go when it closes; a prize without one keeps the plain frame.
TEST_F(ShopCanvasTest, TheCustomPrizeScreenDrawsTheDownloadedPictureUntilItCloses) {
  constexpr int Width = 360, Height = 640;
  auto renderer = render::SdlRenderer::CreateOffscreen(Width, Height);
  ASSERT_NE(renderer, nullptr);
  engine::Screen::SetSize(Width, Height);
  harness.Engine().SetRenderer(renderer.get());
  auto& camera = engine::GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>();
  // Counts sampled pixels near the picture's orange (240, 130, 10), with a range instead of an
  // exact match. A step of 4 gives 90 x 160 samples. The layout is drawn at 360 / 1080, a third of
  // its size, so a 500-unit side covers about 167 pixels or 41 samples, some 1,700 for the whole
  // picture.
  const auto countPrizeInk = [&] {
    int found = 0;
    for (int y = 0; y < Height; y += 4)
      for (int x = 0; x < Width; x += 4) {
        const render::Rgba c = renderer->PixelAt(x, y);
        if (c.r > 200 && c.g > 100 && c.g < 160 && c.b < 40) ++found;
      }
    return found;
  };
  render::Bitmap orange;
  orange.width = orange.height = 16;
  // Adds four bytes a pixel, 1,024 in all, with full alpha so that the background does not mix
  // into the colour being counted.
  for (int i = 0; i < 16 * 16; ++i) orange.rgba.insert(orange.rgba.end(), {240, 130, 10, 255});
  const auto file = harness.DataDir() / "prize.png";
  ASSERT_TRUE(render::Png::Write(file, orange));
  const auto picture = render::TextureLoader::LoadSprite(file);
  ASSERT_NE(picture, nullptr);

  LuckyWheelCustomRewardCanvasController::RegisterTemplate();
  di::DiContainer screens;
  screens.BindFactory<LuckyWheelCustomRewardCanvasController::Factory>().FromComponentInNewTemplate(
      LuckyWheelCustomRewardCanvasController::TemplatePath);
  auto& factory = screens.Resolve<LuckyWheelCustomRewardCanvasController::Factory>();
  auto* screen = factory.Create(picture, [] {});
  ASSERT_NE(screen, nullptr);
  // Copied into a string of its own, because the user count is asked for again after the screen
  // has gone.
  const std::string name = screen->prizeImage->sprite;
  // Counts the screen's use and not the handle held here: that handle is still in scope below,
  // where the count is expected to be 0.
  EXPECT_EQ(render::RuntimeSprites::Users(name), 1);
  harness.RunFrames(2);
  // 500 x 500 of the 1080-wide layout, sampled every 4 pixels: well over a hundred samples.
  EXPECT_GT(countPrizeInk(), 100) << "the picture is drawn";
  screen->continueButton->onClick.Invoke();
  harness.RunFrames(2);
  EXPECT_EQ(render::RuntimeSprites::Users(name), 0) << "let go with the screen";
  // Without the picture no sampled pixel matches, so the ink counted earlier came from the picture
  // and not from the rest of the screen.
  EXPECT_EQ(countPrizeInk(), 0);

  auto* plain = factory.Create(nullptr, [] {});
  harness.RunFrames(2);
  EXPECT_FALSE(plain->prizeImage->gameObject().ActiveSelf()) << "no picture, no prize image";
  EXPECT_EQ(countPrizeInk(), 0);
  // Nobody presses continue on this screen, so it is destroyed directly and given a frame to go.
  engine::Destroy(plain->gameObject());
  harness.RunFrames(1);
  // The offscreen renderer is owned by this test and dies with it, so the engine gets the
  // harness's renderer back first. The screen size is set through a static call and would
  // otherwise carry over into later tests.
  harness.Engine().SetRenderer(&harness.Renderer());
  engine::Screen::SetSize(720, 1280);
}

// The running promotions' cards for the shop appear in the shop's own slot, and no other place's.
TEST_F(ShopCanvasTest, ThePromotionsCardsForTheShopShowInItsSlot) {
  // Answers for every place, with a different template key for the shop than for the others.
  struct ShopCards final : ui::UIPlacementProvider {
    std::vector<std::pair<int, std::string>> GetElements(app::UIPlacement place) override {
      if (place == app::UIPlacement::Shop) return {{1, "Test/ShopCard"}};
      return {{1, "Test/OtherCard"}};
    }
  } provider;
  // Both keys get a template with the element component, because the factory below takes the
  // template's key as its first argument and looks for that component in it.
  for (const char* key : {"Test/ShopCard", "Test/OtherCard"})
    engine::Resources::RegisterTemplate(key, [](engine::GameObject& root) {
      root.AddComponent<gui::RectTransform>();
      root.AddComponent<ui::UIPlacementElement>();
    });
  // A context under the fixture's adds the placement bindings beside it. It is declared after the
  // provider, so it is destroyed before the instance it refers to.
  di::Context placements(context.get());
  placements.Container().Bind<ui::UIPlacementProvider>().FromInstance(provider);
  placements.Container().BindFactory<ui::UIPlacementElement::Factory>().FromComponentInNewTemplateAtFirstArgument();
  placements.Container().Bind<ui::UIPlacementManager>().AsSingle();
  placements.Start();

  ShopCanvasController& canvas = Open(false);
  auto* slot = canvas.gameObject().GetComponentInChildren<ui::SimpleUIPlacementController>(true);
  ASSERT_NE(slot, nullptr);
  // Open injected the canvas from the fixture's container, which is not where the placement
  // manager is bound. The slot is injected from this one and then given frames to create its
  // cards.
  placements.Container().Inject(*slot);
  harness.RunFrames(2);
  ASSERT_EQ(slot->Items().size(), 1u);
  EXPECT_EQ(slot->Items()[0]->transform().Parent(), slot->contentContainer);
  EXPECT_TRUE(slot->Items()[0]->gameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace tilvane::economy
