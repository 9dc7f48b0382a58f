/*
 * Follows an encouragement word from the request to its removal. The handler asks a factory for a
 * view built from a registered template, the view picks a word for the requested type, and the
 * tests step the clock through its reveal and its end. Further tests cover a view without words,
 * the shipped template with its authored words, and the rejection of a bad duration when the words
 * are parsed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/model/data/AssetLoadError.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Items.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/BoardViewTemplates.h"
#include "board_view/EncouragementWords.h"
#include "board_view/EncouragementController.h"
#include "board_view/EncouragementPresentationHandler.h"
#include "platform/engine/Camera.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

constexpr const char* kTemplate = "Tests\\Encouragement";

app::LocalizationEntry Entry(const char* text) {
  app::LocalizationEntry entry;
  entry.defaultValue = text;
  return entry;
}

// A praise view shown for 1.2 s, with three praise words and two combination words; the camera looks at the
// origin from (0, 0, -10).
class EncouragementPresentationTest : public tilvane::testing::HarnessTest {
 protected:
  EncouragementPresentationTest() {
    auto& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>();
    cameraObject.transform().SetPosition({0.0f, 0.0f, -10.0f});
    // The template is registered before the factory that names it is bound. The builder runs for
    // each new view, so every view gets its own text and animation objects.
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
      auto& view = root.AddComponent<EncouragementController>();
      view.text = &engine::GameObject::Create("Text", &root.transform()).AddComponent<gui::Text>();
      view.animationObject = &engine::GameObject::Create("Animation", &root.transform());
      view.duration = 1.2f;
      view.encourageStrings = {Entry("Well done"), Entry("Great"), Entry("Superb")};
      view.combinationStrings = {Entry("Combo"), Entry("Boom")};
    });
    scope.Container().BindFactory<EncouragementController::Factory>().FromComponentInNewTemplate(kTemplate);
    scope.Container().BindInterfacesAndSelfTo<EncouragementPresentationHandler>().AsSingle();
  }
  // The binding is a single instance, so repeated calls reach the same handler; the count of two
  // shown views depends on that.
  EncouragementPresentationHandler& Handler() { return scope.Get<EncouragementPresentationHandler>(); }
  // This searches the engine instead of the handler's list, so a view that has been destroyed
  // drops out of the count.
  static std::vector<EncouragementController*> Views() {
    return engine::Engine::Current().FindObjectsOfType<EncouragementController>(true);
  }

  board::testing::BoardTestScope scope{3, 3};
};

TEST_F(EncouragementPresentationTest, APraiseWordAppearsAtItsSlotAndGoesAwayAfterItsDuration) {
  const engine::Vector3 slot{1.0f, 2.0f, 0.0f};
  Handler().ShowEncouragement(slot, board::EncourageType::WellDone);
  ASSERT_EQ(Views().size(), 1u);
  EncouragementController& view = *Views().front();
  // Any of the three praise words is accepted, so the test does not depend on which one the view
  // picks.
  const std::set<std::string> praise{"Well done", "Great", "Superb"};
  harness.RunFrames(1);
  EXPECT_TRUE(praise.count(std::string(view.text->GetText()))) << view.text->GetText();
  const engine::Vector3 expected = engine::Camera::Main()->WorldToScreenPoint(slot);
  EXPECT_EQ(view.text->transform().Position().x, expected.x);
  EXPECT_EQ(view.text->transform().Position().y, expected.y);
  EXPECT_FALSE(view.animationObject->ActiveSelf());

  // The waits add up to 0.12, 0.17, 1.27 and 1.39 s, plus the one frame run above. They bracket
  // the reveal at 0.15 s and the removal at 1.35 s, which is the 0.15 s delay plus the 1.2 s
  // duration.
  harness.RunFor(0.12);
  EXPECT_FALSE(view.animationObject->ActiveSelf()) << "not yet at 0.13 s";
  harness.RunFor(0.05);
  EXPECT_TRUE(view.animationObject->ActiveSelf()) << "shown at 0.15 s";
  harness.RunFor(1.1);
  EXPECT_EQ(Views().size(), 1u) << "still there before 1.35 s";
  harness.RunFor(0.12);
  EXPECT_TRUE(Views().empty()) << "gone at 1.35 s";
}

TEST_F(EncouragementPresentationTest, ACombinationDrawsFromTheCombinationWordsAndEachCallGetsItsOwnView) {
  // This overload takes no position. With the camera at the origin's x and y, the centre of the
  // screen is world (0, 0), as checked below.
  Handler().ShowEncouragement(board::EncourageType::Combination);
  Handler().ShowEncouragement({1.0f, 1.0f, 0.0f}, board::EncourageType::Combination);
  harness.RunFrames(2);
  ASSERT_EQ(Views().size(), 2u);
  for (EncouragementController* view : Views()) {
    const std::string shown(view->text->GetText());
    EXPECT_TRUE(shown == "Combo" || shown == "Boom") << shown;
  }
  // Taking the front view assumes the search returns views in the order they were created.
  EXPECT_EQ(Views().front()->Position(), (engine::Vector3{0.0f, 0.0f, 0.0f})) << "the centre of the screen, z 0";
  EXPECT_EQ(Handler().Shown().size(), 2u);
}

TEST_F(EncouragementPresentationTest, AnEmptyWordListShowsNoTextButTheViewStillRemovesItself) {
  auto& root = engine::GameObject::Create("Bare");
  // The view is added by hand, without the factory, and neither its word lists nor its
  // animationObject is filled in. It must get past the reveal time without them.
  auto& view = root.AddComponent<EncouragementController>();
  view.text = &engine::GameObject::Create("Text", &root.transform()).AddComponent<gui::Text>();
  view.duration = 0.5f;
  view.Setup(board::EncourageType::WellDone, {});
  harness.RunFrames(2);
  EXPECT_TRUE(view.text->GetText().empty());
  // Removal is due at 0.65 s, the 0.15 s delay plus the duration of 0.5 s.
  harness.RunFor(0.7);
  EXPECT_TRUE(Views().empty());
}

// The board's own praise view, made from its registered template: it carries the authored words and duration.
TEST(EncouragementWordsTest, TheShippedPraiseViewShowsAnAuthoredWord) {
  // The harness is declared first and therefore destroyed last, after the scope and the items that
  // are used with it.
  tilvane::testing::Harness harness;
  const auto items = board::Items::Load();
  const auto prefabs = board::BoardConfigLoader::Load<board::CoreGamePrefabs>(board::BoardConfigLoader::CoreGamePrefabsPath);
  BoardViewTemplates::Register(prefabs, *items);
  // The words are loaded a second time here, as the reference for what the view created from the
  // template must carry.
  const EncouragementWords words = EncouragementWords::Load();
  ASSERT_FALSE(words.encourageStrings.empty());
  ASSERT_FALSE(words.combinationStrings.empty());
  board::testing::BoardTestScope scope{3, 3};
  scope.Container().BindFactory<EncouragementController::Factory>().FromComponentInNewTemplate(prefabs.encouragement);
  EncouragementController* view =
      scope.Get<EncouragementController::Factory>().Create(board::EncourageType::WellDone, engine::Vector3{});
  ASSERT_NE(view, nullptr);
  harness.RunFrames(1);
  std::set<std::string> authored;
  for (const app::LocalizationEntry& entry : words.encourageStrings) authored.insert(entry.defaultValue);
  EXPECT_TRUE(authored.count(std::string(view->text->GetText()))) << view->text->GetText();
  EXPECT_FLOAT_EQ(view->duration, words.duration);
  ASSERT_NE(view->animationObject, nullptr);
}

TEST(EncouragementWordsTest, ANegativeDurationIsALoadErrorNamingTheFileAndField) {
  try {
    // The second argument is the source name that the error reports back. If parsing succeeds,
    // FAIL ends the test; an exception of another type is not caught here and fails it as well.
    EncouragementWords::Parse(R"({"duration": -1, "combinationStrings": [], "encourageStrings": []})", "words.json");
    FAIL() << "a negative duration was read";
  } catch (const board::AssetLoadError& error) {
    EXPECT_EQ(error.Source(), "words.json");
    EXPECT_EQ(error.Field(), "duration");
  }
}

}  // namespace
}  // namespace tilvane::board_view
