#include "ui/UIPlacementManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/di/Context.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/RectTransform.h"
#include "support/Harness.h"
#include "ui/UIPlacementElement.h"
#include "ui/UIPlacementProvider.h"

namespace tilvane::ui {
namespace {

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
    c.Bind<UIPlacementProvider>().FromInstance(first);
    c.Bind<UIPlacementProvider>().FromInstance(second);
    c.BindFactory<UIPlacementElement::Factory>().FromComponentInNewTemplateAtFirstArgument();
    c.Bind<UIPlacementManager>().AsSingle();
    context.Start();
  }

  tilvane::testing::Harness harness;
  FixedProvider first{{{5, "Test/A"}, {9, "Test/B"}}};
  FixedProvider second{{{5, "Test/C"}}};
  di::Context context;
};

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
  EXPECT_EQ(made[0]->gameObject().Name(), "B(Clone)");
  EXPECT_EQ(made[0]->transform().Parent(), &slotB.transform());
  EXPECT_EQ(made[1]->gameObject().Name(), "A(Clone)");
  EXPECT_EQ(made[1]->transform().Parent(), &slotA.transform());
  EXPECT_EQ(first.asked, std::vector<app::UIPlacement>{app::UIPlacement::Shop});
  EXPECT_EQ(second.asked, std::vector<app::UIPlacement>{app::UIPlacement::Shop});
}

}  // namespace
}  // namespace tilvane::ui
