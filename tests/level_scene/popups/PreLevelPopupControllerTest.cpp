/*
 * Plays the level scene's popups on a simulated clock and checks what they leave behind: game
 * states entered, the popup machine's state, stored coins and power-ups, and the parts on screen.
 * The fixture puts a scene container over the application's root container, so preferences and
 * event managers come from the root while popups and scene states come from the scene. Tests set
 * up the preferences or managers first, open a popup, run frames for its entry, act on it, and run
 * frames again so that its close can finish. Counting states take the place of the scene states a
 * popup leads to, which shows both whether a state was entered and how often. Two tests add a
 * further child container to put real popup states in their place.
 */
#include "level_scene/popups/PreLevelPopupController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRootFixture.h"
#include "app/config/UIPrefabs.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IStateEntity.h"
#include "app/services/PreLevelData.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/data/LevelModel.h"
#include "economy/shop/ShopOpenSource.h"
#include "economy/shop/ShopStateManager.h"
#include "level_scene/CoreSceneData.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/HintUsePowerUpManager.h"
#include "level_scene/flow/CoreSceneStates.h"
#include "level_scene/flow/LevelPopups.h"
#include "level_scene/popups/CatEventLevelPopupController.h"
#include "level_scene/popups/HintUsePowerUpPopupController.h"
#include "level_scene/popups/PreLevelLostHeartController.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/popups/PreLevelPopupInstaller.h"
#include "level_scene/testing/ApplicationStates.h"
#include "live_events/parrot/IslandTreasureManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/screens/RopeController.h"
#include "live_events/screens/RopeItemController.h"
#include "platform/anim/Bone.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Text.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "meta/flow/LivesPopupController.h"
#include "support/CountingState.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;
using app::PowerUpType;
using tilvane::testing::CountingState;

// The real application-wide context under a scene that records the game's state changes and holds the
// level scene's popup machine, with the pre-level popups bound in the scene as the level scene binds them.
class PreLevelPopupControllerTest : public app::GameRootFixture {
 protected:
  PreLevelPopupControllerTest() {
    // The root container is the parent, so whatever the scene does not bind itself is looked up
    // there. The bindings below are the scene's own.
    sceneContainer = std::make_unique<di::DiContainer>(&root.Container());
    di::DiContainer& scene = *sceneContainer;
    testing::BindApplicationStates(scene, /*silentEventHub=*/false);
    // These three states are bound under the ids the popup machine changes to. They are fixture
    // members, so a test can read `entered` directly after a popup has moved the machine.
    scene.Bind<app::IStateEntity>().WithId(board::CoreSceneState::LivesPopup).FromInstance(livesPopup);
    scene.Bind<app::IStateEntity>().WithId(board::CoreSceneState::PreRetryPopup).FromInstance(preRetryPopup);
    scene.Bind<app::IStateEntity>().WithId(board::CoreSceneState::Exit).FromInstance(exitLevel);
    scene.BindInterfacesAndSelfTo<CoreSceneStateManager>().AsSingle();
    PreLevelPopupInstaller::Install(scene, root.Container().Resolve<app::UIPrefabs>());
    PreLevelPopupInstaller::InstallHintPopup(scene, root.Container().Resolve<app::UIPrefabs>());
    Prefs().CoreGameData->SetCurrentLevel(19);  // a level marked hard
  }
  // The destructor body runs before the members are destroyed, so the popups and other scene
  // objects go while the scene container and the counting states still exist.
  ~PreLevelPopupControllerTest() override { DestroySceneObjects(); }

  storage::PlayerPrefsManager& Prefs() { return root.Container().Resolve<storage::PlayerPrefsManager>(); }
  app::GameStateManager& Game() { return sceneContainer->Resolve<app::GameStateManager>(); }
  // Holds the game's state changes in order, as "leave X" and "enter X" lines. The reference is to
  // the live list, so a test sees entries added after it took the reference.
  std::vector<std::string>& Journal() { return sceneContainer->Resolve<testing::StateJournal>().entries; }

  // Opens the layout `id` in `context` with the game in `state`, once its entry has run.
  PreLevelPopupController& Open(const char* id, CoreLevelContext context, app::GameState state) {
    // The game is put in `state` with the Main context whatever `context` is. A different context
    // found in CoreMetaData after Play must therefore have come from the popup.
    Game().ChangeState(state, CoreLevelContext::Main);
    // Cleared after the change above, so the journal holds just what the popup causes from here
    // on.
    Journal().clear();
    // The factory's result is cast down to the concrete controller. The callback counts closes
    // that did not come from Play, which lets a test tell the two ways out of the popup apart.
    auto* popup = static_cast<PreLevelPopupController*>(
        sceneContainer->ResolveId<level::PreLevelPopupFactory>(id).Create(context, [this] { ++closedWithoutPlay; }));
    harness.RunFor(1.0);
    return *popup;
  }
  // True from the start of the close until the object is being destroyed. The destroy check comes
  // first and short-circuits, so the component is looked up just on an object that is not yet on
  // its way out.
  static bool IsClosing(PreLevelPopupController& popup) {
    return popup.gameObject().IsDestroying() || popup.gameObject().GetComponent<ui::PopupUIController>()->IsClosing();
  }

  std::unique_ptr<di::DiContainer> sceneContainer;
  CountingState livesPopup;
  CountingState preRetryPopup;
  CountingState exitLevel;
  int closedWithoutPlay = 0;
};

TEST_F(PreLevelPopupControllerTest, PlayOnTheMapEntersTheLevelInThePopupsContextAndRunsNoCloseAction) {
  PreLevelPopupController& popup = Open("NLNormal", CoreLevelContext::NL, app::GameState::Map);
  // The state changes before the popup closes.
  std::optional<bool> closingWhenTheStateChanged;
  // The subscription has to be in place before Play is pressed, since the question is what the
  // popup looks like at the very moment CoreGame is announced.
  auto watch = Game().CurrentState().Subscribe([&](const app::GameState& state) {
    if (state == app::GameState::CoreGame) closingWhenTheStateChanged = IsClosing(popup);
  });
  popup.OnPlayButtonClick();
  // An empty optional would mean CoreGame was never announced. It compares unequal to
  // `optional(false)`, so this line fails both for a missing announcement and for a popup that was
  // already closing.
  EXPECT_EQ(closingWhenTheStateChanged, std::optional<bool>(false));
  EXPECT_TRUE(IsClosing(popup));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"leave Map", "enter CoreGame"}));
  // Open entered the map with Main, so NL here shows that Play handed over the popup's own
  // context.
  EXPECT_EQ(sceneContainer->Resolve<app::CoreMetaData>().CoreLevelContext, CoreLevelContext::NL);
  harness.RunFor(1.0);
  // The close has had a second to finish by now, so a close action run late would be counted too.
  EXPECT_EQ(closedWithoutPlay, 0);
}

TEST_F(PreLevelPopupControllerTest, AMedalRaceLevelShortOfTheBoostersPriceOpensTheShopAndStays) {
  // The price is one coin above the balance, 300 against 299, which pins the boundary: a single
  // missing coin is enough to refuse the level.
  sceneContainer->Resolve<app::CoreMetaData>().SelectedBoosterCoinPrice = 300;
  Prefs().ResourcesData->SetCoins(299);
  PreLevelPopupController& popup = Open("MRNormal", CoreLevelContext::MedalRace, app::GameState::Map);
  popup.OnPlayButtonClick();
  auto& shop = root.Container().Resolve<economy::ShopStateManager>();
  EXPECT_EQ(shop.OpenedSources(), (std::vector<economy::ShopOpenSource>{economy::ShopOpenSource::MedalRacePreLevel}));
  // The number is pinned as well as the name, so inserting or reordering sources in the enum fails
  // here.
  EXPECT_EQ(static_cast<int>(economy::ShopOpenSource::MedalRacePreLevel), 19);
  // The refusal leaves everything as it was: the popup stays open, no game state changes and no
  // coin is taken. That is what allows a second press on the same popup further down.
  EXPECT_FALSE(IsClosing(popup));
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(Prefs().ResourcesData->Coins(), 299);
  // With the coins the price is paid and the race's level starts.
  Prefs().ResourcesData->SetCoins(350);
  popup.OnPlayButtonClick();
  // 350 coins less the price of 300 leave 50, so the price was taken once, and the refused press
  // earlier left no debt behind.
  EXPECT_EQ(Prefs().ResourcesData->Coins(), 50);
  EXPECT_EQ(Journal().back(), "enter CoreGame");
}

// Opening in CoreGame rather than on the map is what makes this a retry. With no lives the popup
// closes and moves the scene's popup machine to LivesPopup, while the game's own state stays put,
// hence the empty journal. The close action does not run either, because Play was pressed.
TEST_F(PreLevelPopupControllerTest, ARetryWithoutALifeShowsTheLivesPopupInsteadOfTheLevel) {
  Prefs().ResourcesData->SetLives(0);
  PreLevelPopupController& popup = Open("Hard", CoreLevelContext::Main, app::GameState::CoreGame);
  popup.OnPlayButtonClick();
  EXPECT_TRUE(IsClosing(popup));
  EXPECT_EQ(livesPopup.entered, 1);
  EXPECT_EQ(sceneContainer->Resolve<CoreSceneStateManager>().CurrentState(), board::CoreSceneState::LivesPopup);
  EXPECT_TRUE(Journal().empty());
  harness.RunFor(1.0);
  EXPECT_EQ(closedWithoutPlay, 0);
}

TEST_F(PreLevelPopupControllerTest, TheHintsPowerUpIsSettledByPlayAndTakenBackByAClose) {
  // Puts a lent rainbow in the four places that describe it: the stored count, the stored note
  // that it can be taken back, the selection for the coming level and the lock on that selection.
  // The count is set to 1, not raised, so a second call starts from the same state as the first.
  auto grantRainbow = [this] {
    Prefs().ResourcesData->SetRainbowPowerUpCount(1);
    Prefs().MetaGameData->SetRetrieveHintUseFreePowerUp(PowerUpType::Rainbow);
    auto& preLevel = root.Container().Resolve<app::PreLevelData>();
    preLevel.IsPowerUpSelected[PowerUpType::Rainbow] = true;
    preLevel.LockFreeUseFreePowerUp = PowerUpType::Rainbow;
  };
  grantRainbow();
  Open("Normal", CoreLevelContext::Main, app::GameState::Map).OnPlayButtonClick();
  // Play clears both the stored note and the lock before the popup has finished closing. With the
  // note gone, the close that follows has nothing to take back, and the count is still 1 a second
  // later.
  EXPECT_EQ(Prefs().MetaGameData->RetrieveHintUseFreePowerUp(), PowerUpType::None);
  EXPECT_EQ(root.Container().Resolve<app::PreLevelData>().LockFreeUseFreePowerUp, PowerUpType::None);
  harness.RunFor(1.0);
  EXPECT_EQ(Prefs().ResourcesData->RainbowPowerUpCount(), 1) << "a played power-up is never taken back";

  // Granted anew because Play cleared the marks. This time the popup is closed without Play, so
  // the loan is undone: the count goes from 1 to 0 and the note and the lock return to None.
  grantRainbow();
  PreLevelPopupController& popup = Open("Normal", CoreLevelContext::Main, app::GameState::Map);
  popup.ClosePopup();
  harness.RunFor(1.0);
  EXPECT_EQ(closedWithoutPlay, 1);
  EXPECT_EQ(Prefs().ResourcesData->RainbowPowerUpCount(), 0);
  EXPECT_EQ(Prefs().MetaGameData->RetrieveHintUseFreePowerUp(), PowerUpType::None);
  EXPECT_EQ(root.Container().Resolve<app::PreLevelData>().LockFreeUseFreePowerUp, PowerUpType::None);
}

// The hint offered before a retry hands its power-up to the pre-level popup that follows it.
TEST_F(PreLevelPopupControllerTest, TheHintsUseLendsThePowerUpSelectedAndLockedThenMovesToThePreRetryPopup) {
  auto& hint = root.Container().Resolve<HintUsePowerUpManager>();
  // The manager chooses the power-up, so the test reads the choice once and compares everything
  // with it instead of naming one. None would mean there is no offer and nothing to test.
  const PowerUpType offered = hint.GetPowerUpReward();
  ASSERT_NE(offered, PowerUpType::None);
  Prefs().ResourcesData->SetBombBlasterPowerUpCount(0);
  Prefs().ResourcesData->SetRainbowPowerUpCount(0);
  Prefs().ResourcesData->SetDoubleRocketPowerUpCount(0);
  Game().ChangeState(app::GameState::CoreGame, CoreLevelContext::Main);
  HintUsePowerUpPopupController& popup =
      *sceneContainer->Resolve<HintUsePowerUpPopupController::Factory>().Create(offered);
  harness.RunFor(1.0);
  EXPECT_EQ(popup.image->sprite, root.Container().Resolve<ui::UIHelper>().GetPowerUpPopupSprite(offered));

  popup.OnUsePowerUpClick();
  // The second call arrives while the first is still closing the popup and must change nothing.
  // The day's count of 1 below proves it, as a second grant would make it 2.
  popup.OnUsePowerUpClick();
  EXPECT_EQ(Prefs().MetaGameData->RetrieveHintUseFreePowerUp(), offered);
  auto& preLevel = root.Container().Resolve<app::PreLevelData>();
  EXPECT_TRUE(preLevel.IsPowerUpSelected[offered]);
  EXPECT_EQ(preLevel.LockFreeUseFreePowerUp, offered);
  EXPECT_EQ(Prefs().CoreGameData->HintUsePowerupData().usedInADayCount, 1) << "one grant for a double tap";
  // The grant is stored at once, but the move to PreRetryPopup waits for the popup to close. The
  // next popup therefore finds the power-up already selected and locked when it opens.
  EXPECT_EQ(preRetryPopup.entered, 0);
  harness.RunFor(1.0);
  EXPECT_EQ(preRetryPopup.entered, 1);
  EXPECT_EQ(sceneContainer->Resolve<CoreSceneStateManager>().CurrentState(), board::CoreSceneState::PreRetryPopup);
}

TEST_F(PreLevelPopupControllerTest, TheCatEventLevelPopupLeavesTheLevelOnceWhenItsButtonIsPressed) {
  // The simulated click below goes through the event system, so one is created if the scene has
  // none. Inactive ones count as present, which avoids making a second.
  if (harness.Engine().FindObjectsOfType<gui::EventSystem>(true).empty())
    engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  Game().ChangeState(app::GameState::CoreGame, CoreLevelContext::CatEvent);
  CatEventLevelPopupController& popup = *sceneContainer->Resolve<CatEventLevelPopupController::Factory>().Create();
  harness.RunFor(1.0);
  EXPECT_EQ(exitLevel.entered, 0);
  auto* ui = popup.gameObject().GetComponent<ui::PopupUIController>();
  ASSERT_NE(ui->_closeButton, nullptr);
  // The press goes through pointer simulation instead of calling the handler, so the wiring
  // between the button and the popup is tested as well. The result says whether the button took
  // the click.
  ASSERT_EQ(gui::Click(ui->_closeButton->gameObject()), gui::ClickResult::Clicked);
  harness.RunFor(1.0);
  EXPECT_EQ(exitLevel.entered, 1);
  EXPECT_EQ(sceneContainer->Resolve<CoreSceneStateManager>().CurrentState(), board::CoreSceneState::Exit);
}

// A tap on Use shuts every wired button for half a second, so a quick second tap on Use or on the popup's
// close button cannot act while the popup closes.
TEST_F(PreLevelPopupControllerTest, TheHintsUseTapShutsTheButtonsForHalfASecond) {
  const PowerUpType offered = root.Container().Resolve<HintUsePowerUpManager>().GetPowerUpReward();
  ASSERT_NE(offered, PowerUpType::None);
  Game().ChangeState(app::GameState::CoreGame, CoreLevelContext::Main);
  HintUsePowerUpPopupController& popup =
      *sceneContainer->Resolve<HintUsePowerUpPopupController::Factory>().Create(offered);
  harness.RunFor(1.0);
  gui::Button* use = popup.usePowerUpButton;
  ASSERT_NE(use, nullptr);
  // The popup closes while the clock runs on and may take its button with it. The Ref is asked
  // again at the end instead of using the raw pointer, which could dangle by then.
  engine::Ref<gui::Button> useRef(use);
  auto& events = root.Container().Resolve<ui::UIEventManager>();

  // The click event is invoked directly, not through a simulated pointer. The second invoke below
  // therefore reaches past the button's `interactable` flag, and the unchanged count shows that
  // the tap itself is refused.
  use->onClick.Invoke();
  EXPECT_EQ(Prefs().CoreGameData->HintUsePowerupData().usedInADayCount, 1);
  EXPECT_TRUE(events.IsButtonGateClosed());
  EXPECT_FALSE(use->interactable);
  use->onClick.Invoke();
  EXPECT_EQ(Prefs().CoreGameData->HintUsePowerupData().usedInADayCount, 1);

  // The two runs bracket the half second: after 0.4 s the gate is still closed, and after 0.6 s in
  // total it is open again.
  harness.RunFor(0.4);
  EXPECT_TRUE(events.IsButtonGateClosed()) << "still shut before half a second";
  harness.RunFor(0.2);
  EXPECT_FALSE(events.IsButtonGateClosed());
  // Null once the button has been destroyed with its popup. In that case there is no flag left to
  // check and the open gate is proof enough.
  if (gui::Button* b = useRef.Get()) {
    EXPECT_TRUE(b->interactable);
  }
}

// A retry after losing a life opens the pre-level popup of the level's difficulty in its lost-heart mode.
TEST_F(PreLevelPopupControllerTest, ThePreRetryPopupShowsTheCharacterLosingAHeart) {
  board::LevelModel level;
  level.difficulty = board::LevelDifficulty::Hard;
  // A container under the scene's, with its own popup machine and states. Here PreRetryPopup is
  // the real state and Exit a local counter, in place of the fixture's counting states bound under
  // the same ids.
  di::DiContainer retry(sceneContainer.get());
  retry.Bind<board::LevelModel>().FromInstance(level);
  retry.Bind<LevelPopups>().AsSingle();
  retry.Bind<CoreSceneData>().AsSingle();
  retry.Bind<app::IStateEntity>().WithId(board::CoreSceneState::PreRetryPopup).To<PreRetryPopupState>().AsSingle();
  CountingState exit;
  retry.Bind<app::IStateEntity>().WithId(board::CoreSceneState::Exit).FromInstance(exit);
  retry.BindInterfacesAndSelfTo<CoreSceneStateManager>().AsSingle();
  // The free-rainbow advert and the hint were offered already this level.
  retry.Resolve<CoreSceneData>().IsRainbowAdPopupShown = true;
  retry.Resolve<CoreSceneData>().IsHintUsePowerUpPopupShown = true;
  Game().ChangeState(app::GameState::CoreGame, CoreLevelContext::Main);
  retry.Resolve<CoreSceneStateManager>().ChangeState(board::CoreSceneState::PreRetryPopup);
  harness.RunFor(1.0);
  // The state creates the popup, so the test holds no pointer to it and has to find it by type.
  auto* popup = harness.Engine().FindObjectOfType<PreLevelPopupController>();
  ASSERT_NE(popup, nullptr);
  // The name shows which template was chosen: difficulty Hard leads to the hard layout. "(Clone)"
  // is added when a template is instantiated.
  EXPECT_EQ(popup->gameObject().Name(), "HardLevelStatusPopup(Clone)");
  PreLevelLostHeartController& heart = *popup->lostHeart;
  EXPECT_TRUE(heart.retryText->ActiveSelf());
  EXPECT_TRUE(heart.loseHeartBubble->ActiveSelf());
  // Track 0 carries the character's current animation. It is null when nothing plays, so it is
  // checked before its name is read.
  anim::TrackEntry* entry = heart.characters.front()->GetAnimationState().GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->AnimationName(), "lose");
  // Closed without Play: the level is left.
  popup->ClosePopup();
  harness.RunFor(1.0);
  EXPECT_EQ(exit.entered, 1);
}

// A retry without lives opens the lives popup in its level layout, as the application binds it; once the
// popup has closed the retry popup comes again.
TEST_F(PreLevelPopupControllerTest, TheLevelsLivesPopupLeadsBackToTheRetryPopupOnceClosed) {
  // As in the test above, a child container brings its own popup machine. LivesPopup is the real
  // state this time, and PreRetryPopup stays a counter so that the way back can be counted.
  di::DiContainer level(sceneContainer.get());
  level.Bind<LevelPopups>().AsSingle();
  level.Bind<app::IStateEntity>().WithId(board::CoreSceneState::LivesPopup).To<LivesPopupsState>().AsSingle();
  level.Bind<app::IStateEntity>().WithId(board::CoreSceneState::PreRetryPopup).FromInstance(preRetryPopup);
  level.BindInterfacesAndSelfTo<CoreSceneStateManager>().AsSingle();
  auto& states = level.Resolve<CoreSceneStateManager>();
  Game().ChangeState(app::GameState::CoreGame, CoreLevelContext::Main);
  states.ChangeState(board::CoreSceneState::LivesPopup);
  harness.RunFor(1.0);
  auto* popup = harness.Engine().FindObjectOfType<meta::LivesPopupController>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->gameObject().Name(), "CoreLivesPopup(Clone)");
  EXPECT_EQ(preRetryPopup.entered, 0) << "the popup is up";
  popup->ClosePopup();
  harness.RunFor(1.0);
  // The retry popup was not entered while the lives popup was up, and is entered exactly once
  // after the close.
  EXPECT_EQ(preRetryPopup.entered, 1);
  EXPECT_EQ(states.CurrentState(), board::CoreSceneState::PreRetryPopup);
}

// The rope hangs, in its fixed order, the events that run for the popup's context; the chest only for a main
// level, on the map while the treasure is active there and in a level while it is active in levels.
TEST_F(PreLevelPopupControllerTest, TheRopeHangsTheEventsOfThePopupsContextInTheirOrder) {
  // `hanging` lists the object names expected on the rope, in order. It may hold four names though
  // the rope has three places, because an item without a place is still on the list.
  struct Case {
    const char* name;
    CoreLevelContext context;
    app::GameState state;
    bool treasureOnMap, treasureInLevels, parrot, rocketCannon, missions;
    std::vector<std::string> hanging;
  };
  const std::vector<std::string> all{"IslandTreasureChest", "ParrotWithJar", "RocketCannonIcon", "MissionsIcon"};
  for (const Case& c : {
           Case{"nothing runs", CoreLevelContext::Main, app::GameState::Map, false, false, false, false, false, {}},
           Case{"everything runs, main level from the map", CoreLevelContext::Main, app::GameState::Map, true, false,
                true, true, true, all},
           Case{"the treasure runs in levels only, opened on the map", CoreLevelContext::Main, app::GameState::Map,
                false, true, false, false, true, {"MissionsIcon"}},
           Case{"a retry while the treasure runs in levels", CoreLevelContext::Main, app::GameState::CoreGame, false,
                true, false, true, false, {"IslandTreasureChest", "RocketCannonIcon"}},
           Case{"an NL level: only the missions count it", CoreLevelContext::NL, app::GameState::Map, true, true,
                true, true, true, {"MissionsIcon"}},
           Case{"a medal-race level", CoreLevelContext::MedalRace, app::GameState::Map, true, true, true, true, true,
                {}},
       }) {
    SCOPED_TRACE(c.name);
    // The treasure has separate flags for the map and for levels, unlike the other events with
    // their single `isActive`. The managers belong to the root container and keep their values
    // between rounds, so each round sets all five flags.
    auto& treasure = root.Container().Resolve<live_events::IslandTreasureManager>();
    treasure.IsActiveAtMap = c.treasureOnMap;
    treasure.IsActiveAtLevel = c.treasureInLevels;
    auto& parrot = root.Container().Resolve<live_events::ParrotEventManager>();
    parrot.liveEventClientData.isActive = c.parrot;
    root.Container().Resolve<live_events::RocketCannonManager>().liveEventClientData.isActive = c.rocketCannon;
    root.Container().Resolve<live_events::MissionsManager>().liveEventClientData.isActive = c.missions;
    const char* layout = c.context == CoreLevelContext::NL ? "NLNormal" : c.context == CoreLevelContext::MedalRace ? "MRNormal" : "Normal";
    PreLevelPopupController& popup = Open(layout, c.context, c.state);
    ASSERT_NE(popup.rope, nullptr);
    live_events::RopeController& rope = *popup.rope;
    EXPECT_EQ(rope.GetCoreLevelContext(), c.context);
    std::vector<std::string> hanging;
    for (live_events::RopeItemController* item : rope.ObjectsToSetPosition()) hanging.push_back(item->gameObject().Name());
    EXPECT_EQ(hanging, c.hanging);
    // The items stand at the rope's three places in order; a fourth has no place and is hidden.
    const std::size_t placed = std::min<std::size_t>(rope.ObjectsToSetPosition().size(), 3);
    for (live_events::RopeItemController* item : {rope.islandTreasureChestController, rope.parrotWithJarController,
                                                  rope.rocketCannonController, rope.missionsIconController}) {
      const auto at = std::find(hanging.begin(), hanging.end(), item->gameObject().Name());
      // An item shows if it is on the list and its index is below `placed`. With all four running,
      // MissionsIcon has index 3 and 3 < 3 is false, so it is hidden; with missions alone its
      // index is 0 and it shows.
      const bool shown = at != hanging.end() && static_cast<std::size_t>(at - hanging.begin()) < placed;
      EXPECT_EQ(item->gameObject().ActiveSelf(), shown) << item->gameObject().Name();
    }
    if (rope.ObjectsToSetPosition().size() > 3) {
      EXPECT_EQ(rope.ObjectsToSetPosition()[3]->PositionBoneName(), "");
    }
    for (std::size_t i = 0; i < placed; ++i) {
      live_events::RopeItemController& item = *rope.ObjectsToSetPosition()[i];
      // Index 0 gives "Position A", 1 gives "Position B" and 2 gives "Position C". The places fill
      // from A without gaps, so a lone MissionsIcon hangs at A.
      EXPECT_EQ(item.PositionBoneName(), std::string("Position ") + char('A' + i));
      const anim::Bone* bone = rope.ropeSkeleton->FindBone(item.PositionBoneName());
      ASSERT_NE(bone, nullptr);
      EXPECT_EQ(item.transform().LocalPosition().y, bone->WorldPosition().y) << item.gameObject().Name();
    }
    EXPECT_EQ(rope.ropeSkeleton->gameObject().ActiveSelf(), !c.hanging.empty()) << "an empty rope hides its skeleton";
    // Closed and run out before the next round, so that popups do not pile up while the loop
    // reuses the same scene.
    popup.ClosePopup();
    harness.RunFor(1.0);
  }
}

// The parrot cannot be tapped while the rope falls; the fall's end is announced once and frees it.
TEST_F(PreLevelPopupControllerTest, TheRopesFallBlocksTheParrotUntilItEndsAndIsAnnouncedOnce) {
  auto& parrot = root.Container().Resolve<live_events::ParrotEventManager>();
  parrot.liveEventClientData.isActive = true;
  root.Container().Resolve<live_events::MissionsManager>().liveEventClientData.isActive = true;
  Game().ChangeState(app::GameState::Map, CoreLevelContext::Main);
  // Created directly because Open would run a whole second first. The listener has to be added
  // before the first frame, and the parrot's button has to be seen while the rope is still
  // falling.
  auto* popup = static_cast<PreLevelPopupController*>(
      sceneContainer->ResolveId<level::PreLevelPopupFactory>("Normal").Create(CoreLevelContext::Main, [] {}));
  live_events::RopeController& rope = *popup->rope;
  int finished = 0;
  rope.OnRopeAnimFinished.Add([&] { ++finished; });
  harness.Frame();
  anim::TrackEntry* fall = rope.ropeSkeleton->GetAnimationState().GetCurrent(0);
  ASSERT_NE(fall, nullptr);
  // The animation goes with the number of items. The parrot and the missions hang here, and two
  // items give the variant ending in B.
  EXPECT_EQ(fall->AnimationName(), "falling_down_B") << "two items";
  EXPECT_FALSE(rope.parrotButton->interactable);
  EXPECT_EQ(finished, 0);
  // Long enough for the fall to end and for some time to pass after it, so a repeated announcement
  // would show up as a count above 1.
  harness.RunFor(1.5);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(rope.parrotButton->interactable);
}

// The knight race's mini popup comes before the space race's; either takes the character's place, and
// neither shows outside the main levels.
TEST_F(PreLevelPopupControllerTest, ARunningRaceShowsItsMiniPopupInTheCharactersPlace) {
  struct Case {
    const char* name;
    bool knightRace, spaceRace;
    CoreLevelContext context;
    bool knightShown, spaceShown;
  };
  for (const Case& c : {Case{"no race", false, false, CoreLevelContext::Main, false, false},
                        Case{"the knight race", true, false, CoreLevelContext::Main, true, false},
                        Case{"the space race", false, true, CoreLevelContext::Main, false, true},
                        Case{"both races", true, true, CoreLevelContext::Main, true, false},
                        Case{"both races, an NL level", true, true, CoreLevelContext::NL, false, false}}) {
    SCOPED_TRACE(c.name);
    root.Container().Resolve<live_events::KnightRaceManager>().liveEventClientData.isActive = c.knightRace;
    root.Container().Resolve<live_events::SpaceRaceManager>().liveEventClientData.isActive = c.spaceRace;
    // The layout stays "Normal" even for the NL case. That layout has both mini popups, so what
    // hides them there is the context and not a missing part.
    PreLevelPopupController& popup = Open("Normal", c.context, app::GameState::Map);
    EXPECT_EQ(popup.knightRaceMiniPopup->ActiveSelf(), c.knightShown);
    EXPECT_EQ(popup.spaceRaceMiniPopup->ActiveSelf(), c.spaceShown);
    EXPECT_EQ(popup.characterContainer->ActiveSelf(), !c.knightShown && !c.spaceShown);
    // Follows from the two flags: with both races running the knight's popup alone is shown, and
    // the answer is still true.
    EXPECT_EQ(popup.IsMiniPopupShown(), c.knightShown || c.spaceShown);
    if (c.knightShown) {
      auto* title = popup.knightRaceMiniPopup->transform().Find("Title")->gameObject().GetComponent<gui::Text>();
      EXPECT_EQ(title->GetText(), "Knight race");
    }
    // The lost heart belongs to the character: with a mini popup in its place a retry leaves it alone.
    popup.ShowSadCharacterLoseHeart();
    // The retry text appears just when the character is on screen. After ShowSadCharacterLoseHeart
    // the container must also be as it was, so the call may not bring the character back over a
    // mini popup.
    EXPECT_EQ(popup.lostHeart->retryText->ActiveSelf(), !c.knightShown && !c.spaceShown);
    EXPECT_EQ(popup.characterContainer->ActiveSelf(), !c.knightShown && !c.spaceShown);
    popup.ClosePopup();
    harness.RunFor(1.0);
  }
}
}  // namespace
}  // namespace tilvane::level
