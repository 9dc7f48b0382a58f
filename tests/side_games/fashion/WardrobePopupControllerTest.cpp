#include <gtest/gtest.h>

#include <string>

#include "app/config/UIAnimationsConfig.h"
#include "app/config/UIConfig.h"
#include "app/config/UIPrefabs.h"
#include "app/config/WardrobeConfig.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/WardrobeManager.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "ui/kit/PopupUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Text.h"
#include "side_games/fashion/WardrobePopupController.h"
#include "side_games/fashion/WardrobePreviewController.h"
#include "storage/CoreGameData.h"
#include "storage/TasksData.h"
#include "storage/WardrobeData.h"
#include "ui/kit/UIAnimationManager.h"

namespace tilvane::side_games {
namespace {

class DayHooks final : public IWardrobeMapHooks {
 public:
  int day = 1;
  int tutorials = 0;
  int CurrentDayNumber() const override { return day; }
  void StartWardrobeTutorial() override { ++tutorials; }
  void OpenSeasonPassPopup() override {}
};

app::WardrobeOutfit Outfit(std::string id, bool isDefault, int minLevel, int minDay, int coins, bool seasonPass = false) {
  app::WardrobeOutfit o;
  o.id = std::move(id);
  o.isDefault = isDefault;
  o.minLevel = minLevel;
  o.minDay = minDay;
  o.coins = coins;
  o.isSeasonPassItem = seasonPass;
  o.model = "Characters/Character1";
  return o;
}

class WardrobePopupControllerTest : public level::testing::PlayerDataTest {
 protected:
  WardrobePopupControllerTest() {
    app::WardrobeCharacterOutfits cat;
    cat.character = app::CharacterType::Cat;
    cat.minTaskNumber = 0;
    cat.outfits = {Outfit("cat0", true, 0, 0, 0), Outfit("cat1", false, 0, 0, 500), Outfit("cat2", false, 0, 3, 800),
                   Outfit("cat3", false, 0, 0, 0)};
    app::WardrobeCharacterOutfits lady;
    lady.character = app::CharacterType::Morvessa;
    lady.minTaskNumber = 5;
    lady.outfits = {Outfit("m0", true, 0, 0, 0)};
    config.characterOutfits = {cat, lady};
    prefabs.wardrobePopup = "Test/WardrobePopup";
    prefabs.wardrobeActivationPopup = "Test/WardrobeActivationPopup";
    prefabs.wardrobeInfoPopup = "Test/WardrobeInfoPopup";
    prefabs.wardrobeCharacterButton = "Test/WardrobeCharacterButton";
    prefabs.wardrobeOutfitButton = "Test/WardrobeOutfitButton";
    WardrobePopupController::RegisterTemplates(prefabs);
    prefs->CoreGameData->SetCurrentLevel(60);
    wardrobe.Set(&config, prefs.get());
    context.Container().Bind<live_events::WardrobeManager>().FromInstance(wardrobe);
    context.Container().Bind<IWardrobeMapHooks>().FromInstance(hooks);
    context.Container().Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    context.Container().Bind<app::UIAnimationsConfig>().FromInstance(animationsConfig);
    context.Container().Bind<app::UIConfig>().FromInstance(uiConfig);
    context.Container().Bind<ui::UIAnimationManager>().AsSingle();
    context.Start();
  }

  WardrobePopupController& Open() {
    // The popup's own controller over its template (the shared frame's services are not needed here).
    engine::GameObject& root = engine::Resources::Instantiate(prefabs.wardrobePopup);
    root.GetComponent<ui::PopupUIController>()->SetEnabled(false);
    popup = root.GetComponent<WardrobePopupController>();
    context.Container().Inject(*popup);
    harness.RunFrames(3);
    return *popup;
  }

  WardrobeOutfitButtonController& Button(const std::string& id) {
    for (WardrobeOutfitButtonController* b : popup->OutfitButtons())
      if (b->OutfitId() == id) return *b;
    ADD_FAILURE() << "no button for " << id;
    return *popup->OutfitButtons().front();
  }

  app::WardrobeConfig config;
  app::UIAnimationsConfig animationsConfig;
  app::UIConfig uiConfig;
  app::UIPrefabs prefabs;
  live_events::WardrobeManager wardrobe;
  DayHooks hooks;
  di::Context context;
  WardrobePopupController* popup = nullptr;

 public:
  // The popup's buttons leave the wardrobe's events as they go, so they go before the wardrobe does.
  ~WardrobePopupControllerTest() override {
    if (popup != nullptr && !popup->gameObject().IsDestroying()) harness.Engine().DestroyImmediate(popup->gameObject());
  }
};

TEST_F(WardrobePopupControllerTest, ListsTheUnlockedCharactersAndIgnoresTapsWhileAPanelChanges) {
  prefs->TasksData->SetLastDoneTaskNumber(2);
  WardrobePopupController& p = Open();
  ASSERT_EQ(p.CharacterButtons().size(), 1u);  // the second character's task is not done yet
  int changes = 0;
  p.PanelChanging.Add([&changes] { ++changes; });
  p.OpenOutfitsPanel(app::CharacterType::Cat);
  p.OpenOutfitsPanel(app::CharacterType::Cat);  // mid-change: ignored
  p.CloseOutfitsPanel();                        // mid-change: ignored
  EXPECT_EQ(changes, 1);
  harness.RunFor(2.0);
  EXPECT_TRUE(p.Interactable());
  EXPECT_TRUE(p.OutfitsPanelShown());
  EXPECT_EQ(p.OutfitButtons().size(), 4u);
  p.CloseOutfitsPanel();
  harness.RunFor(2.0);
  EXPECT_FALSE(p.OutfitsPanelShown());
  EXPECT_EQ(changes, 2);
}

TEST_F(WardrobePopupControllerTest, TappingAnOutfitFocusesItAndSelectsItOnlyWhenOwnedAndUnlocked) {
  Open().OpenOutfitsPanel(app::CharacterType::Cat);
  harness.RunFor(2.0);
  EXPECT_TRUE(Button("cat0").IsSelected());  // the default outfit
  struct Case {
    const char* id;
    bool locked;
    const char* selectedAfter;
  };
  const Case cases[] = {
      {"cat1", false, "cat0"},  // costs coins, not owned: previewed and focused only
      {"cat2", true, "cat0"},   // needs day 3: previewed and focused only
      {"cat3", false, "cat3"},  // free: becomes the outfit
  };
  for (const Case& c : cases) {
    Button(c.id).SelectOutfit();
    EXPECT_EQ(Button(c.id).IsLocked(), c.locked) << c.id;
    EXPECT_TRUE(Button(c.id).IsFocused()) << c.id;
    EXPECT_TRUE(Button(c.selectedAfter).IsSelected()) << c.id;
    EXPECT_EQ(wardrobe.GetSelectedOrDefaultOutfit(app::CharacterType::Cat)->id, c.selectedAfter) << c.id;
  }
  // Only one outfit holds the focus.
  int focused = 0;
  for (WardrobeOutfitButtonController* b : popup->OutfitButtons()) focused += b->IsFocused() ? 1 : 0;
  EXPECT_EQ(focused, 1);
  // Tapping the focused outfit again does nothing.
  int interactions = 0;
  popup->OutfitInteracted.Add([&interactions] { ++interactions; });
  Button("cat3").SelectOutfit();
  EXPECT_EQ(interactions, 0);
}

TEST_F(WardrobePopupControllerTest, ALockedOutfitShowsTheDayItNeedsAndOpensWhenTheDayComes) {
  Open().OpenOutfitsPanel(app::CharacterType::Cat);
  harness.RunFor(2.0);
  WardrobeOutfitButtonController& b = Button("cat2");
  ASSERT_NE(b.lockBubble, nullptr);
  EXPECT_EQ(b.lockBubble->GetText(), "Day 3");
  EXPECT_FALSE(b.purchaseViaCoinsButton->gameObject().ActiveSelf());
  hooks.day = 3;
  b.Setup();
  EXPECT_FALSE(b.IsLocked());
  EXPECT_TRUE(b.purchaseViaCoinsButton->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace tilvane::side_games

namespace tilvane::side_games {
namespace {

engine::Transform* FindNamed(engine::Transform& root, const std::string& name) {
  if (root.gameObject().Name() == name) return &root;
  for (int i = 0; i < root.ChildCount(); ++i)
    if (engine::Transform* found = FindNamed(*root.GetChild(i), name)) return found;
  return nullptr;
}

TEST_F(WardrobePopupControllerTest, ARotateButtonTurnsThePreviewWhileHeldAndStopsWhenThePointerSlidesOff) {
  harness.Engine().CreateGameObject("EventSystem").AddComponent<gui::EventSystem>();
  WardrobePopupController& p = Open();
  p.OpenOutfitsPanel(app::CharacterType::Cat);
  harness.RunFor(2.0);
  engine::Transform* right = FindNamed(p.transform(), "RotateRight");
  ASSERT_NE(right, nullptr);
  const auto at = gui::ScreenCenterOf(right->gameObject());
  ASSERT_TRUE(at.has_value());
  gui::EventSystem& es = *gui::EventSystem::Current();

  engine::PointerEventData data;
  data.position = data.pressPosition = *at;
  ASSERT_TRUE(es.HandlePointer(engine::PointerPhase::Down, data));
  harness.RunFrames(2);
  EXPECT_NE(p.previewController->RotationSpeed(), 0.0f) << "held";
  data.position = *at + engine::Vector2{0, -600};
  es.HandlePointer(engine::PointerPhase::Move, data);
  EXPECT_EQ(p.previewController->RotationSpeed(), 0.0f) << "the pointer left the button";
  es.HandlePointer(engine::PointerPhase::Up, data);
}

}  // namespace
}  // namespace tilvane::side_games
