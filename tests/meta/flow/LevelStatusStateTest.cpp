/*
 * Checks which popup the map's level status state opens when it is entered, and what closing that
 * popup leads to. Scripted services set the player's situation, while fake factories write the
 * name of each popup they make to one shared journal. StartScene binds all of them and starts the
 * map; after that Play enters the state and returns the names made by that entry. The close
 * callback the state handed to the factory is kept, so a test can close the popup as a player
 * would and watch the state move on.
 */
#include "meta/flow/LevelStatusState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "board/model/data/LevelDataContainer.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/LifeManager.h"
#include "level_scene/MiniGameManager.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/selection/LevelModelManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "meta/flow/LevelsComingSoonPopupHandler.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/RainbowAdPopupHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"

namespace tilvane::meta {
namespace {

class Levels final : public level::LevelModelManager {
 public:
  // Empty means that no level is left to play.
  std::optional<board::LevelModelData> current;
  std::optional<board::LevelModelData> GetCurrentLevelData(app::CoreLevelContext) override { return current; }
};

class Adverts final : public economy::AdNetworkManager {
 public:
  bool rainbow = false;
  bool HasAdCondition(storage::AdZone zone, std::optional<app::DateTime>,
                      std::optional<app::CoreLevelContext>) override {
    // Agrees to the free rainbow zone alone, and only when switched on. The flag stays false in
    // these tests, so no advert offer comes before the popups they check.
    return zone == storage::AdZone::FreeRainbow && rainbow;
  }
};

// A component, so it is made on a game object and reached through a pointer, unlike the other
// fakes, which are plain members. The infinite life the tests switch is inherited from the real
// manager.
class Lives final : public economy::LifeManager {
 public:
  int lives = 5;
  int GetCurrentLives() const override { return lives; }
};

class MiniGames final : public level::MiniGameManager {
 public:
  bool hasLevel = false;
  bool HasMiniGameLevel() const override { return hasLevel; }
};

// Its transitions do nothing, so what a test sees after closing is the state's own doing.
class Popup final : public ui::PopupController {
 public:
  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}
};

// Makes an empty popup and writes which popup was made to the journal; the popup's close callback is kept
// so the test can close it as its button would.
struct Made {
  std::vector<std::string> journal;
  std::function<void()> onClose;
  Popup* popup = nullptr;
  Popup* Make(const std::string& name, std::function<void()> close) {
    journal.push_back(name);
    // Each new popup replaces the kept callback, so onClose belongs to the last one made: first
    // the lucky bet, then the pre-level popup that follows it.
    onClose = std::move(close);
    popup = &engine::GameObject::Create(name).AddComponent<Popup>();
    return popup;
  }
};

// One class serves all three difficulties; the name tells in the journal which of the bound
// factories was asked.
class PreLevel final : public level::PreLevelPopupFactory {
 public:
  Made* made = nullptr;
  std::string name;
  ui::PopupController* Create(app::CoreLevelContext, std::function<void()> close) override {
    return made->Make(name, std::move(close));
  }
};
class LuckyBet final : public level::LuckyBetPopupFactory {
 public:
  Made* made = nullptr;
  ui::PopupController* Create(bool isClosable, std::function<void()> close) override {
    // The flag goes into the name, so a bet opened as closable would fail the tests, which expect
    // the plain "lucky bet".
    return made->Make(isClosable ? "closable lucky bet" : "lucky bet", std::move(close));
  }
};
class MiniGamePreLevel final : public level::MiniGamePreLevelPopupFactory {
 public:
  Made* made = nullptr;
  ui::PopupController* Create(std::function<void()> close) override { return made->Make("mini game", std::move(close)); }
};

class LevelStatusStateTest : public level::testing::PlayerDataTest, protected fixtures::MapScene {
 protected:
  LevelStatusStateTest() {
    normal.name = "normal";
    hard.name = "hard";
    superHard.name = "super hard";
    // All the factories share one journal, which keeps the order of popups across them.
    for (auto* factory : {&normal, &hard, &superHard}) factory->made = &made;
    luckyBet.made = &made;
    miniGamePreLevel.made = &made;
    host = &engine::GameObject::Create("Managers");
    lives = &host->AddComponent<Lives>();
    // A default level stands for an ordinary one: tests that leave it untouched expect the
    // "normal" popup.
    levels.current = board::LevelModelData{};
    prefs->CoreGameData->SetCurrentLevel(12);
    // StartScene binds the real state under the LevelStatus id, so the map fixture must not put a
    // recording one there. It has to be set before the scene is started.
    bindRecordingLevelStatus = false;
  }

  // Everything is bound before Start, since the states are made from these bindings. Call it once,
  // before Play or any use of levelStatus.
  void StartScene() {
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<level::LevelModelManager>().FromInstance(levels);
    c.Bind<economy::LifeManager>().FromInstance(*lives);
    c.Bind<economy::AdNetworkManager>().FromInstance(adverts);
    c.Bind<level::MiniGameManager>().FromInstance(miniGames);
    c.Bind<level::LuckyBetPopupFactory>().FromInstance(luckyBet);
    c.Bind<level::MiniGamePreLevelPopupFactory>().FromInstance(miniGamePreLevel);
    // The same interface is bound three times and told apart only by id, so swapping two of these
    // lines would swap the popups of two difficulties.
    c.Bind<level::PreLevelPopupFactory>().WithId(level::PreLevelPopupFactory::NormalId).FromInstance(normal);
    c.Bind<level::PreLevelPopupFactory>().WithId(level::PreLevelPopupFactory::HardId).FromInstance(hard);
    c.Bind<level::PreLevelPopupFactory>().WithId(level::PreLevelPopupFactory::SuperHardId).FromInstance(superHard);
    c.Bind<app::IStateEntity>().WithId(MetaSceneState::LevelStatus).To<LevelStatusState>().AsSingle();
    Start({&a});
    // The container knows the state by its interface. The cast is valid because the binding above
    // names LevelStatusState for this id.
    levelStatus = static_cast<LevelStatusState*>(&c.ResolveId<app::IStateEntity>(MetaSceneState::LevelStatus));
  }

  // Works on a copy and writes it back, so only isActive changes and the rest of the stored event
  // data is kept.
  void OfferLuckyBet() {
    storage::MonetizationEventsData& data = *prefs->MonetizationEventsData;
    auto client = data.LuckyBetLiveEventClientData();
    client.isActive = true;
    data.SetLuckyBetLiveEventClientData(client);
  }

  // The journal is cleared first, so the result covers this entry alone. An empty result means
  // that none of the fake factories was asked; a popup of another kind may still have opened.
  std::vector<std::string> Play() {
    made.journal.clear();
    states->ChangeState(MetaSceneState::LevelStatus);
    return made.journal;
  }

  Made made;
  PreLevel normal, hard, superHard;
  LuckyBet luckyBet;
  MiniGamePreLevel miniGamePreLevel;
  Levels levels;
  Adverts adverts;
  MiniGames miniGames;
  engine::GameObject* host = nullptr;
  Lives* lives = nullptr;
  LevelStatusState* levelStatus = nullptr;
};

TEST_F(LevelStatusStateTest, ThePreLevelPopupFollowsTheLevelsDifficulty) {
  StartScene();
  struct Case {
    int difficulty;
    const char* popup;
  };
  // 0, 1 and 2 each have their popup; 7 stands for a difficulty without one and falls back to the
  // normal popup.
  for (const Case& c : {Case{0, "normal"}, Case{1, "hard"}, Case{2, "super hard"}, Case{7, "normal"}}) {
    levels.current->difficulty = static_cast<board::LevelDifficulty>(c.difficulty);
    EXPECT_EQ(Play(), std::vector<std::string>{c.popup}) << "difficulty " << c.difficulty;
    // Leaves the state, so the next round enters it afresh.
    states->ChangeState(MetaSceneState::Default);
  }
}

TEST_F(LevelStatusStateTest, WhatStandsBeforeTheLevelOpensInsteadOfThePreLevelPopup) {
  StartScene();
  levels.current.reset();
  EXPECT_TRUE(Play().empty()) << "no level left: the levels-coming-soon popup, not a pre-level one";
  levels.current = board::LevelModelData{};

  lives->lives = 0;
  // With zero lives, the infinite life alone decides between the pre-level popup and the lives
  // popup, as the second half shows by switching it off.
  lives->HasInfiniteLife.SetValue(true);
  EXPECT_EQ(Play(), std::vector<std::string>{"normal"}) << "an infinite life lets the player in without lives";
  lives->HasInfiniteLife.SetValue(false);
  states->ChangeState(MetaSceneState::Default);
  EXPECT_TRUE(Play().empty()) << "no lives: the lives popup";
  lives->lives = 5;

  // Lives and a level are both available here, so the mini game is shown to come before the
  // ordinary pre-level popup.
  miniGames.hasLevel = true;
  EXPECT_EQ(Play(), std::vector<std::string>{"mini game"});
  miniGames.hasLevel = false;
}

TEST_F(LevelStatusStateTest, TheLuckyBetIsOfferedOncePerLevelNumberAndLeadsToThePreLevelPopup) {
  StartScene();
  OfferLuckyBet();
  EXPECT_EQ(Play(), std::vector<std::string>{"lucky bet"});
  EXPECT_EQ(prefs->MonetizationEventsData->LastLevelBetShown(), 12);
  // The first close belongs to the bet and the second to the pre-level popup it led to. Only after
  // the second does the map return to its default state.
  made.onClose();
  EXPECT_EQ(made.journal.back(), "normal") << "closing the bet opens the pre-level popup";
  made.onClose();
  EXPECT_EQ(State(), MetaSceneState::Default);

  // The offer is still active, so it is the stored level number, 12, that holds the bet back. At
  // level 13 the stored number no longer matches and the bet is offered again.
  EXPECT_EQ(Play(), std::vector<std::string>{"normal"}) << "not offered again at level 12";
  states->ChangeState(MetaSceneState::Default);
  prefs->CoreGameData->SetCurrentLevel(13);
  EXPECT_EQ(Play(), std::vector<std::string>{"lucky bet"});
}

TEST_F(LevelStatusStateTest, APopupThatClosedItselfIsForgottenAndOneDestroyedElsewhereIsNotTouched) {
  StartScene();
  Play();
  ASSERT_EQ(levelStatus->CurrentPopup(), made.popup);
  // Closing from the popup's side must both return the map to its default state and drop the
  // state's pointer, or the state would keep a popup that has ended.
  made.onClose();
  EXPECT_EQ(State(), MetaSceneState::Default);
  EXPECT_EQ(levelStatus->CurrentPopup(), nullptr);

  Play();
  // The popup is destroyed without its close callback, so the state has not been told. Leaving the
  // state must then cope with a popup that is already gone.
  engine::Destroy(made.popup->gameObject());
  states->ChangeState(MetaSceneState::Default);
  EXPECT_EQ(State(), MetaSceneState::Default);
}

}  // namespace
}  // namespace tilvane::meta
