/*
 * Checks how a text is bent along a curve, first as pure arithmetic and then on a live label.
 * WarpsFor turns character boxes, a word count, a curve, a power and a scale into a lift and a
 * turn for each character, and WordCount supplies the words. The fixture replaces the text
 * measurer with one that returns five fixed boxes, so the controller tests can foretell the lifts
 * without a font. There the bend comes some time after the label appears, so the tests let time
 * run before they look.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/services/CoroutineHandler.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"
#include "ui/kit/CurveTextController.h"

namespace tilvane::ui {
namespace {

using engine::GameObject;

// Character middles at 0, 1/4, 1/2, 3/4 and 1 of a text 100 units wide.
std::vector<gui::CharacterBox> FiveMarks() { return {{0, 0, 0}, {25, 25, 0}, {50, 50, 0}, {75, 75, 0}, {100, 100, 0}}; }

// The lift is the curve's height times the power raised to the number of words, times the scale.
// At a quarter the curve is 2 high, so two words at 1.5 and 10 give 2 x 2.25 x 10 = 45, and three
// words at 2 and 5 give 2 x 8 x 5 = 80. With one word or none the lift is 0 whatever the power.
TEST(CurveTextWarpTest, TheDefaultCurveRaisesTheQuartersOfATextOfSeveralWordsAndLeavesOneWordStraight) {
  const CurveTextController defaults;
  const struct {
    int words;
    float power;
    float scale;
    std::vector<float> lifts;
  } cases[] = {
      {2, 1.5f, 10.0f, {0, 2 * 2.25f * 10, 0, 2 * 2.25f * 10, 0}},
      {3, 2.0f, 5.0f, {0, 2 * 8.0f * 5, 0, 2 * 8.0f * 5, 0}},
      {1, 3.0f, 10.0f, {0, 0, 0, 0, 0}},
      {0, 3.0f, 10.0f, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto warps = CurveTextController::WarpsFor(FiveMarks(), c.words, defaults.vertexCurve, c.power, c.scale);
    ASSERT_EQ(warps.size(), 5u);
    for (std::size_t i = 0; i < warps.size(); ++i)
      EXPECT_NEAR(warps[i].lift, c.lifts[i], 1e-3f) << c.words << " words, character " << i;
  }
  EXPECT_TRUE(CurveTextController::WarpsFor({}, 2, defaults.vertexCurve, 1.5f, 10.0f).empty());
}

TEST(CurveTextWarpTest, CharactersTurnWithTheSlopeUpOnTheRiseAndRoundFrom360OnTheFall) {
  const CurveTextController defaults;
  // Rising from 0 to 2 over the first quarter: a slope of 8 a unit of t, so the height climbs
  // 2.25 x 10 x 8 over the width of 100: atan(1.8).
  const std::vector<gui::CharacterBox> boxes{{0, 0, 0}, {10, 10, 0}, {40, 40, 0}, {100, 100, 0}};
  const auto warps = CurveTextController::WarpsFor(boxes, 2, defaults.vertexCurve, 1.5f, 10.0f);
  const float rise = std::atan(1.8f) * 57.2957795f;
  EXPECT_NEAR(warps[1].degrees, rise, 0.05f);
  // The character at 0.4 lies where the curve falls from 2 back to 0, a slope of -8. Its turn of
  // about -61 degrees is given as about 299, so a comparison with a negative angle would fail.
  EXPECT_NEAR(warps[2].degrees, 360.0f - rise, 0.05f);
  // Past the end the curve keeps its last value: flat, no turn at all.
  EXPECT_NEAR(std::fmod(warps[3].degrees, 360.0f), 0.0f, 1e-3f);
}

TEST(CurveTextWarpTest, WordsAreCountedBetweenBlanksInAnyScript) {
  EXPECT_EQ(CurveTextController::WordCount(""), 0);
  // Blanks at the ends and runs of blanks add no words.
  EXPECT_EQ(CurveTextController::WordCount("  Well   Done! "), 2);
  EXPECT_EQ(CurveTextController::WordCount("سطح ۱۲ تمام شد"), 4);
  EXPECT_EQ(CurveTextController::WordCount("One\nTwo\tThree"), 3);
}

// A measurer placing the characters of whatever text at the five marks, as the renderer would.
struct FiveMarksMeasurer final : gui::ITextMeasurer {
  engine::Vector2 Measure(const gui::Text&, float) override { return {100, 40}; }
  std::vector<gui::CharacterBox> CharacterBoxes(const gui::Text& text) override {
    // Counts the layouts asked for, which lets a test tell one bend from a bend repeated in later
    // frames.
    ++layouts;
    return text.GetText().empty() ? std::vector<gui::CharacterBox>{} : FiveMarks();
  }
  int layouts = 0;
};

class CurveTextControllerTest : public tilvane::testing::HarnessTest {
 protected:
  CurveTextControllerTest() {
    // The measurer is set for all texts through a pointer to a fixture member, so the destructor
    // has to take it back before that member is gone.
    gui::Text::SetMeasurer(&measurer);
    context.Container().Bind<app::CoroutineHandler>().FromInstance(
        GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>());
    context.Start();
  }
  ~CurveTextControllerTest() override { gui::Text::SetMeasurer(nullptr); }

  gui::Text& Label(std::string_view text) {
    GameObject& go = GameObject::Create("Title");
    gui::RectTransform::Of(go).sizeDelta = {100, 40};
    auto& label = go.AddComponent<gui::Text>();
    label.SetText(text);
    return label;
  }
  CurveTextController& Bend(gui::Text& label, float power) {
    CurveTextSettings settings;
    settings.powerFunctionNumber = power;
    settings.curveScale = 0.5f;
    auto& controller = settings.AddTo(label);
    // AddTo has already put the controller on the label; the injection follows in the same call,
    // before a frame can run.
    context.Container().Inject(controller);
    return controller;
  }

  FiveMarksMeasurer measurer;
  di::Context context;
};

TEST_F(CurveTextControllerTest, TheTitleBendsShortlyAfterItAppearsAndAFreshStringIsLaidOutStraight) {
  gui::Text& title = Label("Well Done!");
  Bend(title, 2.0f);
  harness.Frame();
  EXPECT_TRUE(title.CharacterWarps().empty()) << "not in the frame it appears";
  harness.RunFor(0.1f);
  ASSERT_EQ(title.CharacterWarps().size(), 5u);
  // Two words at a height of 0.5, ten times over: 2 x 2^2 x 10 x 0.5 at the quarters.
  EXPECT_NEAR(title.CharacterWarps()[1].lift, 40.0f, 1e-3f);
  EXPECT_NEAR(title.CharacterWarps()[2].lift, 0.0f, 1e-3f);
  EXPECT_NEAR(title.CharacterWarps()[3].lift, 40.0f, 1e-3f);
  EXPECT_EQ(measurer.layouts, 1) << "the bend runs once";

  // Setting the text drops the warps of the old string, and the single bend has already been
  // spent, so the new title stays straight.
  title.SetText("Super Hard Level!");
  harness.RunFor(0.1f);
  EXPECT_TRUE(title.CharacterWarps().empty()) << "a later change of the text is not followed";
}

TEST_F(CurveTextControllerTest, AnEmptyTextAndASingleWordAreLeftAlone) {
  gui::Text& empty = Label("");
  Bend(empty, 2.0f);
  gui::Text& single = Label("Bravo!");
  Bend(single, 2.0f);
  harness.RunFor(0.1f);
  EXPECT_TRUE(empty.CharacterWarps().empty());
  // One word still goes through the layout and gets a warp for each character, all with no lift,
  // while the empty text gets no warps.
  ASSERT_EQ(single.CharacterWarps().size(), 5u);
  for (const gui::CharacterWarp& warp : single.CharacterWarps()) EXPECT_EQ(warp.lift, 0.0f);
}

}  // namespace
}  // namespace tilvane::ui
