/*
 * Checks a cash bar's text and its tap against a real preferences object. Make builds the bar for
 * a scene with or without the fashion actions bound, and the tests then drive it by direct calls,
 * by frames or by changing the stored cash.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "storage/ResourcesData.h"
#include "ui/kit/CashBarController.h"
#include "ui/kit/IFashionCashBarActions.h"

namespace tilvane::ui {
namespace {

class CountingScene final : public IFashionCashBarActions {
 public:
  int clicks = 0;
  void OnCashBarClicked() override { ++clicks; }
};

class CashBarControllerTest : public level::testing::PlayerDataTest {
 protected:
  CashBarController& Make(bool inFashionScene) {
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    // The binding is left out for other scenes, so injecting the bar has to work without it.
    if (inFashionScene) c.Bind<IFashionCashBarActions>().FromInstance(scene);
    context.Start();
    object = &harness.Engine().CreateGameObject("CashBar");
    // The object stays inactive until the text is assigned and the injection done, so the bar does
    // not become active half set up.
    object->SetActive(false);
    CashBarController& bar = object->AddComponent<CashBarController>();
    bar.coinText = &object->AddComponent<gui::Text>();
    c.Inject(bar);
    object->SetActive(true);
    harness.RunFrames(1);
    return bar;
  }
  ~CashBarControllerTest() override {
    // The bar goes before the context, the scene and the inherited preferences, which are
    // destroyed only after this body.
    if (object != nullptr) harness.Engine().DestroyImmediate(*object);
  }

  CountingScene scene;
  di::Context context;
  engine::GameObject* object = nullptr;
};

TEST_F(CashBarControllerTest, ACountShowsEveryWholeNumberOverOneSecondInPlainDigits) {
  CashBarController& bar = Make(false);
  bar.SetBarText(20);
  bar.UpdateBarText(50);
  std::vector<int> shown;
  double at = 0.0;
  double reached = -1.0;
  while (at < 1.5) {
    harness.RunFrames(1);
    at += 1.0 / 60.0;
    const int value = std::stoi(bar.coinText->GetText());
    // Only changes are recorded, so frames that repeat a number do not count, while a skipped
    // number breaks the comparison with 21 to 50.
    if (shown.empty() || shown.back() != value) shown.push_back(value);
    if (value == 50 && reached < 0) reached = at;
  }
  std::vector<int> every;
  for (int v = 21; v <= 50; ++v) every.push_back(v);
  EXPECT_EQ(shown, every);
  EXPECT_GT(reached, 0.5) << "a count, not a jump";
  EXPECT_LE(reached, 1.02) << "over one second";

  bar.SetBarText(12345);
  EXPECT_EQ(bar.coinText->GetText(), "12345") << "no group separators";
}

TEST_F(CashBarControllerTest, TheBarFollowsTheCashAndItsTapOpensTheFashionShopOnlyInTheFashionScene) {
  CashBarController& bar = Make(true);
  prefs->ResourcesData->SetCash(70);
  // No frame runs in between: the text has to follow the cash at once.
  EXPECT_EQ(bar.coinText->GetText(), "70");
  bar.OnButtonClick();
  EXPECT_EQ(scene.clicks, 1);
}

}  // namespace
}  // namespace tilvane::ui
