/*
 * Opens the terms agreement, the full terms and the credits through their factories and checks
 * when they close and what they leave behind. Agreement is seen in three places: the saved flag,
 * the project's OnTermsAccepted event counted in accepted, and the popup's own action counted in
 * closed. The first two change at once, the third after a pause, so the tests step the harness to
 * either side of it. The last test covers the button listener with a bare button.
 */
#include <gtest/gtest.h>

#include "UIKitFixture.h"
#include "app/services/ProjectData.h"
#include "platform/gui/Button.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "storage/SettingsData.h"
#include "ui/kit/CreditController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TermsAndConditionsController.h"
#include "ui/kit/TermsOfUseAgreementPopupController.h"
#include "ui/kit/UIViewTemplates.h"

namespace tilvane::ui {
namespace {

class TermsAndCreditsTest : public UIKitFixture {
 protected:
  TermsAndCreditsTest() {
    RegisterUIViewTemplates(prefabs);
    container.Bind<app::ProjectData>().FromInstance(project);
    container.BindFactory<TermsOfUseAgreementPopupController::Factory>().FromComponentInNewTemplate(
        prefabs.termsAndConditionAgreementPopup);
    container.BindFactory<TermsAndConditionsController::Factory>().FromComponentInNewTemplate(prefabs.termsAndConditionPopup);
    container.BindFactory<CreditController::Factory>().FromComponentInNewTemplate(prefabs.Credit);
    Initialize();
    project.OnTermsAccepted.Add([this] { ++accepted; });
  }
  // The popup gets a second to settle before it is returned. The reference is good only until the
  // popup closes, so the tests stop using it after that.
  TermsOfUseAgreementPopupController& OpenAgreement() {
    auto* popup = container.Resolve<TermsOfUseAgreementPopupController::Factory>().Create([this] { ++closed; });
    harness.RunFor(1.0f);
    return *popup;
  }
  // Goes through a simulated pointer click, so a button that cannot be clicked fails the test.
  // ASSERT_EQ needs a void function and leaves only Press on failure: the calling test carries on.
  void Press(gui::Button* button) { ASSERT_EQ(gui::Click(button->gameObject()), gui::ClickResult::Clicked); }

  app::ProjectData project;
  int accepted = 0;
  int closed = 0;
};

TEST_F(TermsAndCreditsTest, AgreeingStoresTheAgreementAnnouncesItAndRunsTheActionASecondLater) {
  TermsOfUseAgreementPopupController& popup = OpenAgreement();
  Press(popup.agreeButton);
  EXPECT_TRUE(prefs->SettingsData->IsTermsShown());
  EXPECT_EQ(accepted, 1);
  // Press cannot be used here, as it demands a successful click and this one must be refused.
  EXPECT_EQ(gui::Click(popup.agreeButton->gameObject()) == gui::ClickResult::Clicked, false)
      << "a second tap within the pause is dropped";
  // 0.9 seconds falls just short of the pause and 0.9 + 0.2 = 1.1 just passes it, which pins the
  // action to about one second.
  harness.RunFor(0.9f);
  EXPECT_EQ(closed, 0);
  harness.RunFor(0.2f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(accepted, 1) << "once";
  EXPECT_TRUE(Open<TermsOfUseAgreementPopupController>().empty());
}

TEST_F(TermsAndCreditsTest, LeavingTheFullTermsByAnyMeansCountsAsAgreeing) {
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey ? "Back key" : "close button");
    // The previous pass ends with the terms agreed and both counters at one, so all three are
    // cleared to make the second way of leaving prove itself.
    prefs->SettingsData->SetIsTermsShown(false);
    accepted = closed = 0;
    TermsOfUseAgreementPopupController& popup = OpenAgreement();
    Press(popup.readButton);
    harness.RunFor(1.0f);
    EXPECT_FALSE(prefs->SettingsData->IsTermsShown()) << "reading is not agreeing yet";
    const auto terms = Open<TermsAndConditionsController>();
    // Guards front() below, which is undefined on an empty vector.
    ASSERT_EQ(terms.size(), 1u);
    if (byBackKey)
      PressBack();
    else
      Press(terms.front()->GetPopupUIController()->_closeButton);
    EXPECT_TRUE(prefs->SettingsData->IsTermsShown());
    EXPECT_EQ(accepted, 1);
    harness.RunFor(1.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Open<TermsAndConditionsController>().empty());
  }
}

TEST_F(TermsAndCreditsTest, TheCreditsGoAtATapOrASecondAfterTheirScroll) {
  CreditController* credits = container.Resolve<CreditController::Factory>().Create();
  harness.RunFor(10.0f);
  ASSERT_EQ(Open<CreditController>().size(), 1u);
  // The position is 1 at the top and 0 at the bottom, so any value under 1 means the scroll has
  // begun.
  EXPECT_LT(credits->scrollRect->VerticalNormalizedPosition(), 1.0f) << "scrolling down";
  Press(credits->button);
  harness.RunFrames(1);
  EXPECT_TRUE(Open<CreditController>().empty()) << "at once";

  CreditController* left = container.Resolve<CreditController::Factory>().Create();
  // Half a second before the scroll ends. The next second leads to half a second after it, inside
  // the closing pause, so EndDelay has to stay above 0.5. Adding EndDelay then lands half a second
  // past the close.
  harness.RunFor(CreditController::StartDelay + CreditController::ScrollSeconds - 0.5f);
  EXPECT_EQ(Open<CreditController>().size(), 1u);
  harness.RunFor(1.0f);
  EXPECT_NEAR(left->scrollRect->VerticalNormalizedPosition(), 0.0f, 0.01f) << "at the bottom";
  EXPECT_EQ(Open<CreditController>().size(), 1u) << "a second's pause";
  harness.RunFor(CreditController::EndDelay);
  EXPECT_TRUE(Open<CreditController>().empty());
}

TEST_F(TermsAndCreditsTest, AButtonItsCallbackSwitchedOffStaysOffAfterThePause) {
  auto& go = engine::GameObject::Create("Once");
  go.AddComponent<gui::RectTransform>();
  auto& button = go.AddComponent<gui::Button>();
  int taps = 0;
  // The listener blocks the button for a pause after a tap and then restores it. Here the callback
  // itself switches the button off, and the restoring step must not undo that.
  events->SetButtonListener(&button, [&] {
    ++taps;
    button.interactable = false;
  });
  harness.RunFrames(1);
  button.onClick.Invoke();
  // Leaves time for the pause to run out, because before that the button would be off in any case
  // and the check would prove nothing.
  harness.RunFor(1.0f);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(button.interactable) << "as its callback left it";
}

}  // namespace
}  // namespace tilvane::ui
