/*
 * Checks the pre-level popup layouts in three steps: reading the layout text, finding the template
 * path for an id, and building shipped templates to see which parts they wire. The first two work
 * on plain data, while the last needs a running harness and registers the templates before it
 * instantiates any. The ids listed by the popup factory tie the steps together, since the layout
 * text has to cover them and nothing else.
 */
#include "level_scene/popups/PreLevelPopupTemplates.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/UIPrefabs.h"
#include "level_scene/popups/PowerUpButtonController.h"
#include "level_scene/popups/PreLevelLostHeartController.h"
#include "level_scene/popups/PreLevelPopupController.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "level_scene/popups/PreLevelPopupMainViewController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "support/Harness.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::level {
namespace {

// Builds a layout text with one bare entry per factory id, leaving out `dropped`. A name that
// matches no id yields the full list.
std::string WithoutLayout(std::string_view dropped) {
  std::string text = "{\"layouts\": [";
  bool first = true;
  for (std::string_view id : level::PreLevelPopupFactory::Ids) {
    if (id == dropped) continue;
    if (!first) text += ",";
    // Cleared just when an entry is written, so dropping the very first id does not leave a comma
    // at the start of the list.
    first = false;
    text += "{\"id\": \"" + std::string(id) + "\"}";
  }
  return text + "]}";
}

TEST(PreLevelPopupLayoutsTest, EveryIdNeedsOneKnownLayout) {
  EXPECT_EQ(ParsePreLevelPopupLayouts(WithoutLayout(""), "layouts").layouts.size(), 10u);
  struct Case {
    std::string text;
    const char* named;
  };
  // The error has to name its cause: the id that is missing, the id that is unknown, or, for text
  // of the wrong shape, "layouts", which is also the source name passed to the parser.
  for (const Case& c : {Case{WithoutLayout("MRHard"), "MRHard"},
                        Case{R"({"layouts": [{"id": "Easy"}]})", "Easy"},
                        Case{R"({"layouts": 3})", "layouts"}, Case{"[", "layouts"}}) {
    try {
      ParsePreLevelPopupLayouts(c.text, "layouts");
      // Reached just when the parser accepted the text, as the expected error jumps past it.
      ADD_FAILURE() << c.text;
    } catch (const app::ConfigLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

TEST(PreLevelPopupLayoutsTest, EachIdHasItsOwnTemplatePath) {
  const auto prefabs = app::ConfigAssets::Load<app::UIPrefabs>();
  EXPECT_EQ(PreLevelPopupPath(prefabs, "Normal"), prefabs.LevelStatusPopup);
  EXPECT_EQ(PreLevelPopupPath(prefabs, "NLSuperHard"), prefabs.nlSuperHardPreLevelPopup);
  EXPECT_EQ(PreLevelPopupPath(prefabs, "MRNormal"), prefabs.medalRaceNormalPreLevel);
  EXPECT_EQ(PreLevelPopupPath(prefabs, "MRHard"), prefabs.medalRaceHardPreLevel);
  EXPECT_EQ(PreLevelPopupPath(prefabs, "ClanHelpTeamMate"), prefabs.clanHelpTeamMatePreLevelPopup);
  // An id outside the pre-level set throws instead of giving an empty path.
  EXPECT_THROW(PreLevelPopupPath(prefabs, "CatEvent"), std::out_of_range);
}

// The shipped layouts, made without the container: what each template wires for its controllers.
TEST(PreLevelPopupTemplatesTest, ShippedLayoutsWireTheirParts) {
  tilvane::testing::Harness harness;
  const auto prefabs = app::ConfigAssets::Load<app::UIPrefabs>();
  RegisterPreLevelPopupTemplates(prefabs);
  // The three flags say whether a layout has the part at all. Where it does not, the controller's
  // pointer stays null, so code using it must allow for that.
  struct Case {
    const char* id;
    app::CoreLevelContext context;
    bool advert;
    bool nlReward;
    bool miniPopups;
  };
  for (const Case& c : {Case{"Normal", app::CoreLevelContext::Main, true, false, true},
                        Case{"NLHard", app::CoreLevelContext::NL, true, true, false},
                        Case{"MRSuperHard", app::CoreLevelContext::MedalRace, false, false, false}}) {
    SCOPED_TRACE(c.id);
    engine::Engine::ActivationBatch batch(harness.Engine());
    engine::GameObject& root = engine::Resources::Instantiate(PreLevelPopupPath(prefabs, c.id));
    auto* popup = root.GetComponent<PreLevelPopupController>();
    auto* ui = root.GetComponent<ui::PopupUIController>();
    // Passing true includes inactive children in the search.
    auto* view = root.GetComponentInChildren<PreLevelPopupMainViewController>(true);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(ui->CanvasGroup, nullptr);
    EXPECT_NE(ui->_closeButton, nullptr);
    EXPECT_EQ(view->coreLevelContext, c.context);
    EXPECT_NE(view->GetPlayButton(), nullptr);
    EXPECT_NE(view->levelNumberText, nullptr);
    EXPECT_NE(view->goalsContainer, nullptr);
    EXPECT_EQ(view->adButton != nullptr, c.advert);
    EXPECT_EQ(view->nlRewardText != nullptr, c.nlReward);
    EXPECT_EQ(popup->knightRaceMiniPopup != nullptr, c.miniPopups);
    // Asserted, not just expected, because the second button is read by index below. Each of the
    // three buttons knows the other two, hence 2.
    ASSERT_EQ(popup->powerUpButtons.size(), 3u);
    for (PowerUpButtonController* button : popup->powerUpButtons) {
      EXPECT_EQ(button->otherButtons.size(), 2u);
      EXPECT_NE(button->lockDescriptionButton, nullptr);
      EXPECT_FALSE(button->icons.empty());
    }
    EXPECT_EQ(popup->powerUpButtons[1]->powerUpType, app::PowerUpType::Rainbow);
    ASSERT_NE(popup->lostHeart, nullptr);
    EXPECT_NE(popup->lostHeart->retryText, nullptr);
    EXPECT_FALSE(popup->lostHeart->retryText->ActiveSelf());
    // Both controllers must hold the same container object, or hiding the character through one
    // would leave the other working on something else.
    EXPECT_EQ(popup->lostHeart->characterContainer, popup->characterContainer);
    // Switched off while `batch` is still in scope, as it is destroyed at the end of the loop
    // body.
    root.SetActive(false);
  }
}

}  // namespace
}  // namespace tilvane::level
