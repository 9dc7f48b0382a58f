/*
 * Checks how placement elements get from the bound providers into the scene, first through the
 * manager alone and then through two kinds of slot. The fixture binds two providers with fixed
 * answers, a factory that makes elements from registered templates, and the manager, all in one
 * context. GenerateUI gathers the pairs of both providers, orders them by priority and lets a
 * callback accept each one and name its parent. The slots are injected from the same container and
 * fill themselves during a frame, so their container or page template has to be set before
 * harness.Frame.
 */
#include "ui/UIPlacementManager.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "support/Harness.h"
#include "ui/UIPlacementElement.h"
#include "ui/UIPlacementProvider.h"
#include "ui/kit/HorizontalSlidePanelController.h"
#include "ui/kit/UIPlacementSlots.h"

namespace tilvane::ui {
namespace {

// Answers alike for whatever place is asked and just writes the place down, so a difference
// between places has to come from the code under test.
struct FixedProvider final : UIPlacementProvider {
  explicit FixedProvider(std::vector<std::pair<int, std::string>> pairs) : pairs(std::move(pairs)) {}
  std::vector<std::pair<int, std::string>> GetElements(app::UIPlacement place) override {
    asked.push_back(place);
    return pairs;
  }
  std::vector<std::pair<int, std::string>> pairs;
  std::vector<app::UIPlacement> asked;
};

class UIPlacementManagerTest : public ::testing::Test {
 protected:
  UIPlacementManagerTest() {
    for (const char* key : {"Test/A", "Test/B", "Test/C"})
      engine::Resources::RegisterTemplate(key, [](engine::GameObject& root) {
        root.AddComponent<gui::RectTransform>();
        root.AddComponent<UIPlacementElement>();
      });
    di::DiContainer& c = context.Container();
    // Two instances are bound under one interface type. The tests expect A and B from the first
    // and C from the second in the same result, so the second binding must add to the first, not
    // replace it.
    c.Bind<UIPlacementProvider>().FromInstance(first);
    c.Bind<UIPlacementProvider>().FromInstance(second);
    c.BindFactory<UIPlacementElement::Factory>().FromComponentInNewTemplateAtFirstArgument();
    c.Bind<UIPlacementManager>().AsSingle();
    context.Start();
  }

  tilvane::testing::Harness harness;
  // Bound by instance, so both providers are declared before the context and outlive it.
  FixedProvider first{{{5, "Test/A"}, {9, "Test/B"}}};
  FixedProvider second{{{5, "Test/C"}}};
  di::Context context;
};

// B comes first with 9; A and C tie at 5 and keep the order in which their providers were bound. C
// is still offered to the callback but refused, so three keys are asked for and two elements made.
TEST_F(UIPlacementManagerTest, TheAcceptedElementsAreMadeFromTheHighestPriorityDownUnderTheirParents) {
  auto& slotA = engine::GameObject::Create("SlotA");
  slotA.AddComponent<gui::RectTransform>();
  auto& slotB = engine::GameObject::Create("SlotB");
  slotB.AddComponent<gui::RectTransform>();
  std::vector<std::string> askedFor;
  auto made = context.Container().Resolve<UIPlacementManager>().GenerateUI(
      app::UIPlacement::Shop, [&](const std::string& key, int) -> std::pair<bool, engine::Transform*> {
        askedFor.push_back(key);
        if (key == "Test/C") return {false, nullptr};
        return {true, key == "Test/B" ? &slotB.transform() : &slotA.transform()};
      });
  EXPECT_EQ(askedFor, (std::vector<std::string>{"Test/B", "Test/A", "Test/C"}));
  ASSERT_EQ(made.size(), 2u);
  // A made object is named after the last part of its key, so Test/B gives B with the clone
  // suffix.
  EXPECT_EQ(made[0]->gameObject().Name(), "B(Clone)");
  EXPECT_EQ(made[0]->transform().Parent(), &slotB.transform());
  EXPECT_EQ(made[1]->gameObject().Name(), "A(Clone)");
  EXPECT_EQ(made[1]->transform().Parent(), &slotA.transform());
  EXPECT_EQ(first.asked, std::vector<app::UIPlacement>{app::UIPlacement::Shop});
  EXPECT_EQ(second.asked, std::vector<app::UIPlacement>{app::UIPlacement::Shop});
}

// A slot on its own object with the container as its child, injected as a template's component is.
template <class TSlot>
TSlot& MakeSlot(di::DiContainer& container, app::UIPlacement place) {
  // The batch lasts until the function returns, so the place is set and the injection done while
  // it is still open.
  engine::Engine::ActivationBatch batch(engine::Engine::Current());
  auto& object = engine::GameObject::Create("Slot");
  object.AddComponent<gui::RectTransform>();
  if constexpr (std::is_same_v<TSlot, HorizontalSlidePanelPlacementController>) object.AddComponent<HorizontalSlidePanelController>();
  auto& slot = object.AddComponent<TSlot>();
  slot.place = place;
  container.Inject(slot);
  return slot;
}

TEST_F(UIPlacementManagerTest, ASimpleSlotFillsItsContainerOnceAndAgainOnlyAfterAClear) {
  auto& slot = MakeSlot<SimpleUIPlacementController>(context.Container(), app::UIPlacement::LivesPopup);
  auto& container = engine::GameObject::Create("Content", &slot.transform());
  container.AddComponent<gui::RectTransform>();
  slot.contentContainer = &container.transform();
  harness.Frame();  // set up on start
  ASSERT_TRUE(slot.IsSetUp());
  ASSERT_EQ(slot.Items().size(), 3u);
  for (gui::RectTransform* item : slot.Items()) EXPECT_EQ(item->transform().Parent(), &container.transform());
  EXPECT_EQ(slot.Items()[0]->gameObject().Name(), "B(Clone)") << "the highest priority first";

  EXPECT_FALSE(slot.Setup()) << "a second setup makes nothing";
  EXPECT_EQ(container.transform().ChildCount(), 3);
  EXPECT_TRUE(slot.Clear());
  EXPECT_FALSE(slot.Clear());
  // The children are counted only after a frame, because cleared items need not have left the
  // container before it.
  harness.Frame();
  EXPECT_EQ(container.transform().ChildCount(), 0);
  EXPECT_TRUE(slot.Setup());
  EXPECT_EQ(slot.Items().size(), 3u);
}

TEST_F(UIPlacementManagerTest, ASlotWithNothingToShowIsSetUpAndEmpty) {
  first.pairs.clear();
  second.pairs.clear();
  auto& simple = MakeSlot<SimpleUIPlacementController>(context.Container(), app::UIPlacement::Shop);
  simple.contentContainer = &simple.transform();
  auto& paged = MakeSlot<HorizontalSlidePanelPlacementController>(context.Container(), app::UIPlacement::LosePopup);
  paged.slideTemplate = "Test/Page";
  harness.Frame();
  EXPECT_TRUE(simple.IsSetUp());
  EXPECT_TRUE(simple.Items().empty());
  EXPECT_TRUE(paged.Slides().empty());
}

TEST_F(UIPlacementManagerTest, APagedSlotMakesOnePagePerElementInPriorityOrder) {
  engine::Resources::RegisterTemplate("Test/Page", [](engine::GameObject& root) {
    root.AddComponent<gui::RectTransform>();
    root.AddComponent<gui::CanvasGroup>();
  });
  auto& paged = MakeSlot<HorizontalSlidePanelPlacementController>(context.Container(), app::UIPlacement::LosePopup);
  paged.slideTemplate = "Test/Page";
  // The fixed providers would return three pairs even for None, so the empty result checked at the
  // end cannot come from them: None itself has to stop the pages.
  auto& none = MakeSlot<HorizontalSlidePanelPlacementController>(context.Container(), app::UIPlacement::None);
  none.slideTemplate = "Test/Page";
  harness.Frame();
  ASSERT_EQ(paged.Slides().size(), 3u);
  const char* order[] = {"B(Clone)", "A(Clone)", "C(Clone)"};
  for (std::size_t page = 0; page < 3; ++page) {
    engine::Transform& slide = paged.Slides()[page]->transform();
    EXPECT_EQ(slide.Parent(), &paged.transform());
    ASSERT_EQ(slide.ChildCount(), 1);
    EXPECT_EQ(slide.GetChild(0)->gameObject().Name(), order[page]);
  }
  // The panel on the same object has to hold the very pages that the slot made, in the same order.
  EXPECT_EQ(paged.gameObject().GetComponent<HorizontalSlidePanelController>()->slides, paged.Slides());
  EXPECT_TRUE(none.Slides().empty()) << "no place, no pages";
}

}  // namespace
}  // namespace tilvane::ui
