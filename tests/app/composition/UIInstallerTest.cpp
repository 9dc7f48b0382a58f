#include <gtest/gtest.h>

#include <string>

#include "CompositionFixture.h"
#include "app/composition/GameRoot.h"
#include "app/config/UIPrefabs.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/LoadingController.h"
#include "ui/kit/PointerEventHandler.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::app {
namespace {

class UIInstallerTest : public CompositionFixture {
 protected:
  UIInstallerTest() { root.Start(); }
  ~UIInstallerTest() override { root.Shutdown(); }
  GameRoot root{harness.Engine()};
};

TEST_F(UIInstallerTest, ViewsWithSeveralTemplatesAreChosenByIdAndARequestWithoutIdGetsThePlainOne) {
  di::DiContainer& container = root.Container();
  const auto& prefabs = container.Resolve<UIPrefabs>();
  auto* plain = container.TryResolve<ui::LoadingController::Factory>();
  auto* matchMake = container.TryResolve<ui::LoadingController::Factory>(ui::UIEventManager::MatchMakeLoadingId);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(matchMake, nullptr);
  EXPECT_NE(plain, matchMake);
  ui::LoadingController* first = plain->Create(false, 10.0f);
  ui::LoadingController* second = plain->Create(false, 10.0f);
  ui::LoadingController* matching = matchMake->Create(false, 10.0f);
  EXPECT_NE(first, second) << "nothing is pooled";
  const auto nameOf = [](const std::string& path) { return path.substr(path.find_last_of("/\\") + 1) + "(Clone)"; };
  EXPECT_EQ(first->gameObject().Name(), nameOf(prefabs.Loading));
  EXPECT_EQ(matching->gameObject().Name(), nameOf(prefabs.matchMakeLoading));

  EXPECT_EQ(container.TryResolve<ui::ErrorPopupController::Factory>(), nullptr)
      << "the error popups exist only by their ids";
  EXPECT_NE(container.TryResolve<ui::ErrorPopupController::Factory>(ui::ErrorPopupController::LargeId), nullptr);
  EXPECT_EQ(container.TryResolve<ui::LoadingController::Factory>("NoSuchLoading"), nullptr);
}

TEST_F(UIInstallerTest, ATouchOfTheScreenReachesTheEventHubOnce) {
  ASSERT_NE(harness.Engine().FindObjectOfType<ui::PointerEventHandler>(true), nullptr);
  int downs = 0;
  root.Container().Resolve<ui::UIEventManager>().OnPointerDown.Add([&] { ++downs; });
  harness.Engine().Input().QueuePointer(engine::PointerPhase::Down, {5, 5}, 0);
  Frame();
  Frame();
  EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace tilvane::app
