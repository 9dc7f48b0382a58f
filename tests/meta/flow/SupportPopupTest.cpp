// The help centre over the shipped questions, made by its factory in a visit of the map: the three pages,
// Back one step at a time, the list's height and the did-it-help panels.
#include <gtest/gtest.h>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/SupportPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"

namespace tilvane::meta {
namespace {

// Each test gets a fresh popup over the idle map, calls its handlers directly in place of button
// presses, and reads the result from its public fields once the harness has moved time on.
class SupportPopupTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    VisitIdleMapWithoutPopups();
    popup = scene->Container().Resolve<SupportPopupController::Factory>().Create();
    harness.RunFor(0.5);
  }

  template <class T>
  std::vector<T*> Items() {
    // Looks at direct children only and keeps those that carry a T, so the count for one kind of
    // row is not raised by rows of another kind.
    std::vector<T*> found;
    for (int i = 0; i < popup->itemsParent->ChildCount(); ++i)
      if (T* item = popup->itemsParent->GetChild(i)->gameObject().GetComponent<T>()) found.push_back(item);
    return found;
  }
  // Leaves time for two fades and 0.3 s to spare: a fade of 0.2 s would give 0.7 s. Rows or
  // heights read sooner could belong to a page that is still changing.
  void Settle() { harness.RunFor(2 * popup->fadeAnimation.Duration + 0.3); }
  float ViewportHeight() const { return popup->viewPortRect->sizeDelta.y; }

  SupportPopupController* popup = nullptr;
};

TEST_F(SupportPopupTest, BackFromAQuestionReturnsToItsCategoryAndTheListRegainsItsHeight) {
  ASSERT_EQ(popup->Mode(), SupportPopupMode::Categories);
  const auto& content = scene->Container().Resolve<SupportQuestionsContainer>();
  ASSERT_EQ(Items<SupportCategoryController>().size(), content.supportCategories.size());
  EXPECT_FALSE(popup->emailSection->ActiveSelf());
  const float tall = ViewportHeight();

  const SupportCategory& first = content.supportCategories.front();
  popup->OnCategoryClicked(first);
  Settle();
  EXPECT_EQ(popup->Mode(), SupportPopupMode::QuestionTitles);
  ASSERT_EQ(Items<SupportQuestionTitleController>().size(), first.supportQuestions.size());

  popup->OnQuestionTitleClicked(first.supportQuestions.front());
  Settle();
  EXPECT_EQ(popup->Mode(), SupportPopupMode::Question);
  EXPECT_EQ(Items<SupportQuestionController>().size(), 1u);
  EXPECT_FLOAT_EQ(ViewportHeight(), tall - popup->viewPortHeightChange);
  EXPECT_TRUE(popup->emailSection->ActiveSelf());

  popup->OnBackButtonClicked();
  Settle();
  EXPECT_EQ(popup->Mode(), SupportPopupMode::QuestionTitles) << "back to the question's own category";
  EXPECT_EQ(Items<SupportQuestionTitleController>().size(), first.supportQuestions.size());
  EXPECT_FLOAT_EQ(ViewportHeight(), tall);
  EXPECT_FALSE(popup->emailSection->ActiveSelf());

  // The second visit catches a height that drifts. With a list 800 high and a change of 200, the
  // question page must measure 600 on both visits; a shrink that Back did not undo would give 400
  // here.
  popup->OnQuestionTitleClicked(first.supportQuestions.front());
  Settle();
  EXPECT_FLOAT_EQ(ViewportHeight(), tall - popup->viewPortHeightChange) << "shortened once again, not twice";
  popup->OnBackButtonClicked();
  Settle();
  popup->OnBackButtonClicked();
  Settle();
  EXPECT_EQ(popup->Mode(), SupportPopupMode::Categories);
  EXPECT_FLOAT_EQ(ViewportHeight(), tall);

  // The raw pointer must not be used once the popup is gone, so a Ref is taken beforehand; it
  // turns false when its object is destroyed.
  const engine::Ref<SupportPopupController> alive(popup);
  popup->OnBackButtonClicked();
  harness.RunFor(1.0);
  EXPECT_FALSE(alive) << "back from the categories closes the popup";
}

TEST_F(SupportPopupTest, TheDidItHelpPanelStartsOverForEachQuestion) {
  const auto& content = scene->Container().Resolve<SupportQuestionsContainer>();
  const SupportQuestion& question = content.supportCategories.front().supportQuestions.front();
  // Goes straight from the categories to a question, with no category page in between.
  popup->OnQuestionTitleClicked(question);
  Settle();
  // Fetched once and read again after Back and a second question, which relies on the section
  // outliving the page changes.
  auto* email = popup->emailSection->GetComponent<EmailSectionController>();
  ASSERT_NE(email, nullptr);
  EXPECT_TRUE(email->twoButtonMode->ActiveSelf());
  email->OnNo();
  EXPECT_TRUE(email->oneButtonMode->ActiveSelf());
  EXPECT_FALSE(email->twoButtonMode->ActiveSelf());
  email->OnYes();
  EXPECT_TRUE(email->noButtonMode->ActiveSelf());
  EXPECT_FALSE(email->oneButtonMode->ActiveSelf());

  popup->OnBackButtonClicked();
  Settle();
  popup->OnQuestionTitleClicked(question);
  Settle();
  EXPECT_TRUE(email->twoButtonMode->ActiveSelf()) << "a new question asks again";
  EXPECT_FALSE(email->noButtonMode->ActiveSelf());
}

}  // namespace
}  // namespace tilvane::meta
