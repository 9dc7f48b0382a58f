/*
 * Plays the medal-race card through the warning manager, together with a second warning that can
 * take its place. The manager asks the fake entities below to create the cards, and each entity
 * reports back to the fixture what it made. The loss count in the saved record decides which
 * medals the card shows, or whether it withdraws in favour of the next warning.
 */
#include "level_scene/MedalRaceWarningController.h"

#include <gtest/gtest.h>

#include "board/model/core/LevelEndingData.h"
#include "level_scene/BaseWarningEntity.h"
#include "level_scene/WarningSystemManager.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "storage/DDAData.h"

namespace tilvane::level {
namespace {

// The medal-race card between the level's other warnings.
class MedalRaceWarningTest : public testing::PlayerDataTest {
 protected:
  // Stands in for both warnings. Its condition always holds, so whether the medal card stays is
  // left to the card itself, and the priority puts the medal race before the other.
  class Entity final : public BaseWarningEntity {
   public:
    Entity(MedalRaceWarningTest& test, bool medalRace) : _test(test), _medalRace(medalRace) {}
    std::int32_t GetPriority() override { return _medalRace ? 1 : 2; }
    bool HasMeetCondition(app::CoreLevelContext, const board::LevelEndingData&) override { return true; }
    BaseWarningController* CreateWarning() override {
      auto& go = engine::GameObject::Create(_medalRace ? "MedalRace" : "Other");
      go.AddComponent<gui::RectTransform>();
      BaseWarningController* view = nullptr;
      if (_medalRace) {
        auto& medal = go.AddComponent<MedalRaceWarningController>();
        medal.topMedalImage = &Part(go, "Top").AddComponent<gui::Image>();
        medal.bottomMedalImage = &Part(go, "Bottom").AddComponent<gui::Image>();
        medal.descriptionText = &Part(go, "Description").AddComponent<gui::Text>();
        medal.medalSprites = {"gold", "silver", "bronze", "fourth"};
        medal.firstToSecondText = "Gold slips to silver!";
        medal.secondToThirdText = "Silver slips to bronze!";
        medal.thirdToForthText = "Bronze slips away!";
        // The fixture keeps only the latest medal card. The pointer does not own it and must not
        // be used once the card's object is destroyed.
        _test.card = &medal;
        view = &medal;
      } else {
        view = &go.AddComponent<BaseWarningController>();
      }
      view->canvasGroup = &go.AddComponent<gui::CanvasGroup>();
      // Injected last, when the images, texts and canvas group are all in place.
      _test.container.Inject(*view);
      ++_test.created;
      return view;
    }

   private:
    static engine::GameObject& Part(engine::GameObject& parent, const char* name) {
      auto& go = engine::GameObject::Create(name);
      go.AddComponent<gui::RectTransform>();
      go.transform().SetParent(&parent.transform());
      return go;
    }
    MedalRaceWarningTest& _test;
    bool _medalRace;
  };

  MedalRaceWarningTest() {
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<WarningSystemManager, board::IWarningSystemManager>().FromInstance(manager);
    // The members are already constructed when this body runs, so the manager can be given their
    // addresses.
    manager.SetWarnings({&medalRace, &other}, 2);
  }
  void Losses(int count) {
    // Reads the record, changes one field and saves it back, so the other values of the context
    // are kept.
    storage::DDAContextData record = prefs->DDAData->GetDDaContextData(app::CoreLevelContext::MedalRace);
    record.loseCountInCurrentLevel = count;
    prefs->DDAData->SaveDDAData(record);
  }

  di::DiContainer container;
  WarningSystemManager manager;
  board::LevelEndingData ending;
  // Only stores a reference to the fixture at this point, so it doesn't matter that the members
  // below are not yet constructed.
  Entity medalRace{*this, true};
  Entity other{*this, false};
  MedalRaceWarningController* card = nullptr;
  int created = 0;
};

TEST_F(MedalRaceWarningTest, ALossDropsTheMedalByOne) {
  struct Case {
    int losses;
    const char* top;
    const char* bottom;
    const char* text;
  };
  // The loss count is the index of the top medal, and the bottom one is the next sprite: 1 loss
  // gives silver over bronze. With 2 losses the bottom is the fourth sprite, the last in the list.
  for (const Case& c : {Case{0, "gold", "silver", "Gold slips to silver!"},
                        Case{1, "silver", "bronze", "Silver slips to bronze!"},
                        Case{2, "bronze", "fourth", "Bronze slips away!"}}) {
    Losses(c.losses);
    ASSERT_TRUE(manager.FindAndDisplayWarnings(app::CoreLevelContext::MedalRace, ending));
    harness.RunFrames(5);
    EXPECT_EQ(card->topMedalImage->sprite, c.top) << c.losses;
    EXPECT_EQ(card->bottomMedalImage->sprite, c.bottom) << c.losses;
    EXPECT_EQ(card->descriptionText->GetText(), c.text) << c.losses;
    // Without the reset the next round would start with this card still on display. The half
    // second after it lets frames pass before another card is made.
    manager.ResetWarningSystem();
    harness.RunFor(0.5);
  }
}

TEST_F(MedalRaceWarningTest, AfterThreeLossesTheCardGoesAndTheNextWarningShows) {
  Losses(3);
  ASSERT_TRUE(manager.FindAndDisplayWarnings(app::CoreLevelContext::MedalRace, ending));
  // Taken before any frame runs, while the card still exists. The reference can be asked later
  // whether the object is alive, which the plain pointer can't.
  engine::Ref<engine::GameObject> gone(card->gameObject());
  harness.RunFrames(5);
  EXPECT_FALSE(gone.IsAlive());
  // The medal card was created first and withdrew, then the other one was created. The search that
  // returned true above had found the medal card.
  EXPECT_EQ(created, 2);
  EXPECT_TRUE(manager.IsShowingWarnings());
  EXPECT_NE(manager.CurrentDisplayingWarning(), nullptr);
}

}  // namespace
}  // namespace tilvane::level
