/*
 * Drives the email sign-in popup through its fields and buttons and records what comes out of it.
 * Refused input reaches the error message recorder as a content key, while confirm and cancel
 * reach the callback passed to the factory as a pair of optional values. The first test covers the
 * limits of the local check, the second how the password is shown and then forgotten.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "server/IErrorMessages.h"
#include "support/HarnessTest.h"
#include "ui/EmailSignInPopupController.h"

namespace tilvane::ui {
namespace {

class RecordingErrorMessages final : public server::IErrorMessages {
 public:
  void ShowErrorMessage(const std::string& contentKey) override { shown.push_back(contentKey); }
  std::vector<std::string> shown;
};

class EmailSignInPopupTest : public tilvane::testing::HarnessTest {
 protected:
  // The error messages are bound before the factory is resolved, so the popups it creates report
  // to the recorder.
  EmailSignInPopupTest() {
    container.Bind<server::IErrorMessages>().FromInstance(errors);
    container.Bind<EmailSignInPopupController::Factory>().AsSingle();
    factory = &container.Resolve<EmailSignInPopupController::Factory>();
  }
  EmailSignInPopupController& Open() {
    // The callback adds to `results`, so a test can tell no answer (an empty list) from a cancel
    // (one pair of nullopts).
    EmailSignInPopupController& popup = factory->Create([this](std::optional<std::string> email, std::optional<std::string> password) {
      results.push_back({std::move(email), std::move(password)});
    });
    harness.RunFrames(1);
    return popup;
  }
  // Types `text` into the field one character at a time, as a player does.
  void Type(gui::InputField& field, const std::string& text) {
    // The field is activated before it is sent text. One frame runs after each character, so the
    // displayed value can follow the typing.
    field.ActivateInputField();
    for (char c : text) {
      field.ReceiveText(std::string(1, c));
      harness.RunFrames(1);
    }
  }

  di::DiContainer container;
  RecordingErrorMessages errors;
  EmailSignInPopupController::Factory* factory = nullptr;
  std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> results;
};

// user@<domain>.com of exactly `length` characters.
std::string AddressOf(std::size_t length) {
  const std::string head = "user@";
  const std::string tail = ".com";
  return head + std::string(length - head.size() - tail.size(), 'd') + tail;
}

TEST_F(EmailSignInPopupTest, TheLocalCheckRefusesEachBadPairWithItsMessageAndKeepsThePopup) {
  // Addresses of 11 to 254 characters pass, and so does a password of 8. The text without an @ is
  // 21 characters long, so its form is what fails and not its length. An empty field is reported
  // as such before the length or format rules apply.
  const struct {
    std::string email;
    std::string password;
    std::optional<std::string> message;  // none: accepted
  } cases[] = {
      {"ab@cd.efgh", "12345678", "emailFormat"},       // 10 characters, one short
      {AddressOf(11), "12345678", std::nullopt},
      {AddressOf(254), "12345678", std::nullopt},
      {AddressOf(255), "12345678", "emailFormat"},
      {"not-an-address-at-all", "12345678", "emailFormat"},
      {AddressOf(20), "1234567", "passwordLength"},
      {AddressOf(20), "", "fillAllFields"},
      {"", "12345678", "fillAllFields"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.email.substr(0, 24) + " / " + std::to_string(c.password.size()));
    errors.shown.clear();
    results.clear();
    EmailSignInPopupController& popup = Open();
    popup.emailField->SetText(c.email);
    popup.passwordField->SetText(c.password);
    popup.confirmButton->onClick.Invoke();
    if (c.message) {
      EXPECT_EQ(errors.shown, (std::vector<std::string>{*c.message}));
      EXPECT_TRUE(results.empty()) << "the popup stays";
      EXPECT_EQ(popup.emailField->GetText(), c.email) << "with what was typed";
      // Cancelling also ends the refused popup before the next case opens its own, and shows that
      // the refusal itself had not called back.
      popup.cancelButton->onClick.Invoke();
      ASSERT_EQ(results.size(), 1u);
      EXPECT_EQ(results[0].first, std::nullopt) << "cancel hands back nothing";
      EXPECT_EQ(results[0].second, std::nullopt);
    } else {
      EXPECT_TRUE(errors.shown.empty());
      ASSERT_EQ(results.size(), 1u);
      EXPECT_EQ(results[0].first, c.email);
      EXPECT_EQ(results[0].second, c.password);
    }
    harness.RunFrames(1);
  }
}

TEST_F(EmailSignInPopupTest, ThePasswordShowsOnlyStarsOnceTheNewestCharactersRevealEndsAndIsForgottenOnClose) {
  EmailSignInPopupController& popup = Open();
  Type(*popup.emailField, "player@example.com");
  EXPECT_EQ(popup.emailInputValue->GetText(), "player@example.com");
  Type(*popup.passwordField, "abcd");
  // The older characters are already masked while the newest is still in its reveal time, so four
  // typed letters give three stars and the last letter.
  EXPECT_EQ(popup.passwordInputValue->GetText(), "***d") << "the newest character shows for a moment";
  // Runs slightly past the reveal time, so the check does not depend on the exact frame in which
  // it ends.
  harness.RunFor(EmailSignInPopupController::RevealSeconds + 0.1f);
  EXPECT_EQ(popup.passwordInputValue->GetText(), "****");
  Type(*popup.passwordField, "efgh");
  harness.RunFor(EmailSignInPopupController::RevealSeconds + 0.1f);
  EXPECT_EQ(popup.passwordInputValue->GetText(), "********");

  // Eight characters are the shortest password accepted, so this confirm succeeds. The callback
  // receives the real text and not the stars.
  popup.confirmButton->onClick.Invoke();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].second, "abcdefgh");
  // Read through the same reference right after the confirm, with no frame in between: the
  // password must be gone from the popup, the field and the display by the time the click returns.
  EXPECT_FALSE(popup.KeepsPassword()) << "nothing of the password stays once the sign-in has it";
  EXPECT_EQ(popup.passwordField->GetText(), "");
  EXPECT_EQ(popup.passwordInputValue->GetText(), "");
}

}  // namespace
}  // namespace tilvane::ui
