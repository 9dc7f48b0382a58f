/*
 * Calls catalogue operations by their identifiers and checks the popup each one opens: the chosen
 * content and arguments, the text shown, the template, and when callbacks run. The fixture class
 * has already initialized the hub and the catalogue when a test body starts, so edits to the
 * message records made there act on later calls. Popups animate in and out, so most tests that
 * press something first wait for the popup to become closable, then run time on to see its exit
 * finish. The last tests check the catalogue against the shipped files, its refusal to start with
 * a missing record, and the text formatting by itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UIKitFixture.h"
#include "app/services/LogHelper.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/PointerSimulation.h"
#include "platform/gui/Text.h"
#include "social/UseRefCodeFailureCause.h"
#include "storage/GameData.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/ConfirmationPopupController.h"
#include "ui/kit/EmailInputPopupController.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIMessageCatalogue.h"
#include "ui/kit/UIMessageText.h"

namespace tilvane::ui {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

class UIMessageManagerTest : public UIKitFixture {
 protected:
  // Runs before each test body. A test of the start itself has to call messages->Initialize a
  // second time.
  UIMessageManagerTest() { Initialize(); }

  // The notice opened last.
  MessagePopupController* LastNotice() {
    // Takes the last element as the newest, so it depends on the order in which Open returns the
    // popups. Error popups are found as well, because they derive from the notice type.
    auto notices = Open<MessagePopupController>();
    return notices.empty() ? nullptr : notices.back();
  }
  // Waits until the entrance has ended and the popup accepts a close. A failed ASSERT leaves only
  // this helper, and the test that called it carries on.
  void Settle(PopupController& popup) {
    ASSERT_TRUE(harness.RunUntil([&] { return popup.GetPopupUIController()->CanClose(); }, 120));
  }
  // Goes through a simulated tap instead of calling the listener, so a button that cannot be
  // clicked fails here.
  void Click(gui::Button* button) { ASSERT_EQ(gui::Click(button->gameObject()), gui::ClickResult::Clicked); }
};

TEST_F(UIMessageManagerTest, SelectedContentsByCodeCauseAndRemainingTime) {
  struct Case {
    const char* what;
    std::function<PopupController*()> show;
    const char* key;
    Strings arguments;
  };
  const std::string name = "Medal Race";
  // Remaining time changes form at 24 hours: 23:59:59 stays a clock, while 24h and 29h both give
  // "1", since 29 / 24 is one whole day and the 5 hours are dropped. Unknown and empty gift codes
  // fall back to the general error. The lottery date is passed before the number, but the content
  // expects the number first.
  const std::vector<Case> cases = {
      {"gift code 30", [&] { return messages->Show(UIMessage::ShowGiftCodeError, "30"); }, "giftCodeMaxUseError", {}},
      {"gift code 40", [&] { return messages->Show(UIMessage::ShowGiftCodeError, "40"); }, "giftCodeAlreadyUsedError", {}},
      {"empty gift code", [&] { return messages->Show(UIMessage::ShowGiftCodeError, ""); }, "giftCodeGeneralError", {}},
      {"gift code 99", [&] { return messages->Show(UIMessage::ShowGiftCodeError, "99"); }, "giftCodeGeneralError", {}},
      {"friend: unexpected", [&] { return messages->Show(UIMessage::ShowAddFriendError, social::UseRefCodeFailureCause::UnexpectedError); },
       "addFriendGeneralError", {}},
      {"friend: none", [&] { return messages->Show(UIMessage::ShowAddFriendError, social::UseRefCodeFailureCause::None); },
       "addFriendGeneralError", {}},
      {"friend: own code", [&] { return messages->Show(UIMessage::ShowAddFriendError, social::UseRefCodeFailureCause::OwnCode); },
       "addFriendOwnCodeError", {}},
      {"23:59:59 left", [&] { return messages->Show(UIMessage::ShowMedalRacePreActiveTimeMessage, name, 23h + 59min + 59s, nullptr); },
       "medalRacePreActiveTime", {name, "23:59:59"}},
      {"a day and 5 hours left", [&] { return messages->Show(UIMessage::ShowMedalRacePreActiveTimeMessage, name, 29h, nullptr); },
       "medalRacePreActiveTimeDayMode", {name, "1"}},
      {"exactly a day left", [&] { return messages->Show(UIMessage::ShowSquidGamePreActive, name, 24h, nullptr); },
       "squidGamePreActiveTimeDayMode", {name, "1"}},
      {"lottery date", [&] { return messages->Show(UIMessage::ShowMedalRaceLotteryDateMessage, "May 3", "4", nullptr); },
       "medalRaceLotteryDateMessage", {"4", "May 3"}},
      {"lottery prize", [&] { return messages->Show(UIMessage::ShowSquidGameFinalRewardHelp, true, nullptr); },
       "squidGameLotteryPrizeMessage", {}},
      {"season pass level", [&] { return messages->Show(UIMessage::ShowSeasonPassPreActive, nullptr); },
       "seasonPassPreActive", {std::to_string(seasonPass.seasonPassUnlockLevelNumber)}},
      {"group join level", [&] { return messages->Show(UIMessage::ShowGroupJoinLevelLimit, 12); }, "groupJoinLevelLimit", {"12"}},
  };
  for (const Case& c : cases) {
    // The returned popup is ignored because some operations return null. The notice is looked up
    // among the open ones instead.
    c.show();
    MessagePopupController* notice = LastNotice();
    ASSERT_NE(notice, nullptr) << c.what;
    EXPECT_EQ(UIMessageText::KeyOf(notice->Content()), c.key) << c.what;
    EXPECT_EQ(notice->Arguments(), c.arguments) << c.what;
    // Removed before the next case, so LastNotice cannot pick up a popup left by an earlier one.
    engine::Destroy(notice->gameObject());
    harness.Frame();
  }
}

TEST_F(UIMessageManagerTest, NoticesShowTheirLocalizedTextAndRunTheirCloseCallbackAfterTheExit) {
  int closed = 0;
  PopupController* popup = messages->Show(UIMessage::ShowGroupJoined, "Sunflowers", [&] { ++closed; });
  ASSERT_NE(popup, nullptr) << "this operation returns its popup";
  EXPECT_EQ(messages->Show(UIMessage::ShowNetworkError), nullptr) << "this one does not";
  // The network error opened second does not matter here: the rest of the test follows the first
  // popup through its own pointer.
  Settle(*popup);
  auto* notice = dynamic_cast<MessagePopupController*>(popup);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->massageText->GetText(), "Welcome to Sunflowers!");
  popup->ClosePopup();
  // Asking for the close only starts the exit. The callback must still be waiting at this point.
  EXPECT_EQ(closed, 0);
  harness.RunFor(1.0);
  EXPECT_EQ(closed, 1);

  // The callback is a required argument even when there is nothing to run. Leaving it out throws,
  // whereas other calls here pass nullptr.
  EXPECT_THROW(messages->Show(UIMessage::ShowGroupJoined, "only a name"), std::invalid_argument);
}

TEST_F(UIMessageManagerTest, AFailedPurchaseIconServesThatCallOnly) {
  // Kept for the final check that a call with its own icon leaves the shared record unchanged.
  const std::string shippedIcon = messageContents.PurchaseError.Icon;
  messages->Show(UIMessage::ShowFailedPurchase, "icon_gem", nullptr);
  auto* large = dynamic_cast<ErrorPopupController*>(LastNotice());
  ASSERT_NE(large, nullptr);
  ASSERT_NE(large->image, nullptr) << "an icon selects the large template";
  harness.Frame();
  EXPECT_EQ(large->image->sprite, "icon_gem");

  // An empty icon has to select the small template, even though the call just before used a
  // product icon.
  messages->Show(UIMessage::ShowFailedPurchase, "", nullptr);
  auto* small = dynamic_cast<ErrorPopupController*>(LastNotice());
  ASSERT_NE(small, nullptr);
  EXPECT_NE(small, large);
  EXPECT_EQ(small->image, nullptr) << "no icon: the small template, not the last product's icon";
  EXPECT_EQ(messageContents.PurchaseError.Icon, shippedIcon) << "the shared content is never written";
}

TEST_F(UIMessageManagerTest, AConfirmationButtonStartsTheCloseThenRunsItsCallbackAtOnce) {
  std::vector<std::string> ran;
  // Callbacks are passed in the order positive, cancel, and then the name for the text. Every
  // popup made here writes to the same list, so the last check covers all three.
  auto show = [&] {
    return dynamic_cast<ConfirmationPopupController*>(messages->Show(
        UIMessage::ShowKickUserConfirmation, [&] { ran.push_back("positive"); }, [&] { ran.push_back("cancel"); }, "Ava"));
  };
  ConfirmationPopupController* popup = show();
  ASSERT_NE(popup, nullptr);
  Settle(*popup);
  EXPECT_NE(popup->messageText->GetText().find("Ava"), std::string::npos) << popup->messageText->GetText();
  // In this message the confirm button is labelled Cancel and runs the cancel callback. The
  // button's field name therefore does not tell which action it starts.
  EXPECT_EQ(popup->confirmButtonText->GetText(), "Cancel") << "the first button keeps the member";
  // Tracks whether the object still exists. The plain pointer must not be used once the exit has
  // destroyed the popup.
  engine::Ref<engine::GameObject> object(popup->gameObject());
  Click(popup->confirmButton);
  EXPECT_TRUE(popup->GetPopupUIController()->IsClosing());
  // Checked without running a frame after the click, so the callback belongs to the click itself
  // and not to the end of the exit.
  EXPECT_EQ(ran, (Strings{"cancel"})) << "the first button runs the cancel action, before the exit ends";
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));

  // Neither the Back key nor the backdrop runs a callback.
  harness.RunFor(0.6);
  popup = show();
  Settle(*popup);
  object = engine::Ref<engine::GameObject>(popup->gameObject());
  PressBack();
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  popup = show();
  Settle(*popup);
  object = engine::Ref<engine::GameObject>(popup->gameObject());
  // Invokes the backdrop's own button directly, so the result does not depend on where a simulated
  // tap would land.
  popup->gameObject().GetComponentInChildren<BlurBackgroundController>()->gameObject().GetComponent<gui::Button>()->onClick.Invoke();
  ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 120));
  EXPECT_EQ(ran, (Strings{"cancel"}));
}

TEST_F(UIMessageManagerTest, AContentWithoutAConfirmLabelShowsTheDefault) {
  // Cleared after the start, so the fallback has to happen when the popup is shown. The cancel
  // label keeps its own text.
  messageContents.groupLeaveConfirmationInTournament.localizedConfirmButtonText = {};
  auto* popup = dynamic_cast<ConfirmationPopupController*>(
      messages->Show(UIMessage::ShowGroupLeaveConfirmationWhenInTournament, nullptr));
  ASSERT_NE(popup, nullptr);
  Settle(*popup);
  EXPECT_EQ(popup->confirmButtonText->GetText(), popup->defaultConfirmButtonText);
  EXPECT_EQ(popup->cancelButtonText->GetText(), "Cancel");
}

TEST_F(UIMessageManagerTest, TheEmailPopupStoresWhatWasTypedAndAlwaysRunsItsCloseCallback) {
  prefs->GameData->SetReceiptEmail("old@example.com");
  // The second pass opens with the address saved by the first and then stores an empty one.
  // Confirming an empty field therefore clears the saved address, which the final check relies on.
  for (const std::string typed : {"ava.receipts@example.com", ""}) {
    int closed = 0;
    messages->Show(UIMessage::ShowEmailInputPopup, [&] { ++closed; });
    auto popups = Open<EmailInputPopupController>();
    ASSERT_EQ(popups.size(), 1u);
    EmailInputPopupController& popup = *popups[0];
    EXPECT_EQ(popup.Value(), prefs->GameData->ReceiptEmail());
    Settle(popup);
    EXPECT_TRUE(popup.inputField->IsFocused()) << "the field takes the keyboard";
    popup.inputField->SetText(typed);
    EXPECT_EQ(popup.inputValue->GetText(), typed);
    EXPECT_FALSE(popup.inputValue->ReadsMarkup()) << "typed text is plain text";
    Click(popup.confirmButton);
    // The address is saved by the click itself, while the close callback is checked only after the
    // exit has had time to finish.
    EXPECT_EQ(prefs->GameData->ReceiptEmail(), typed);
    harness.RunFor(1.0);
    EXPECT_EQ(closed, 1);
  }

  int closed = 0;
  messages->Show(UIMessage::ShowEmailInputPopup, [&] { ++closed; });
  EmailInputPopupController& popup = *Open<EmailInputPopupController>().front();
  Settle(popup);
  popup.inputField->SetText("never@saved.com");
  // Closes without the confirm button: the callback still runs, but the typed text is dropped and
  // the stored address stays empty from the loop above.
  popup.GetPopupUIController()->OnClose();
  harness.RunFor(1.0);
  EXPECT_EQ(closed, 1) << "closed without confirming";
  EXPECT_EQ(prefs->GameData->ReceiptEmail(), "");
}

TEST_F(UIMessageManagerTest, EveryOperationOpensWithoutArgumentsAndEveryKeyHasARecordAndBothTexts) {
  // Reads each language file directly, so a key missing from one language is reported for that
  // language. A file without a Messages section throws at once.
  const auto tables = [](const char* code) {
    std::ifstream in(engine::Resources::AssetsRoot() / "config/app/strings" / (std::string(code) + ".json"));
    return nlohmann::json::parse(in).at("Messages");
  };
  const nlohmann::json en = tables("en"), fa = tables("fa");
  std::ifstream catalogueFile(engine::Resources::AssetsRoot() / "sprites/catalogue.json");
  const nlohmann::json sprites = nlohmann::json::parse(catalogueFile).at("sprites");
  for (const UIMessageEntry& entry : UIMessageCatalogue::All()) {
    // An operation can choose between several contents, so every key it may use is checked, not
    // just the one shown without arguments.
    for (std::string_view key : entry.ContentKeys()) {
      const app::UIMessageContent* content = UIMessageCatalogue::FindContent(messageContents, key);
      ASSERT_NE(content, nullptr) << key;
      if (!content->Icon.empty()) {
        EXPECT_TRUE(sprites.contains(content->Icon)) << key << ": " << content->Icon;
      }
      for (const app::LocalizationEntry* text :
           {&content->localizedMessage, &content->localizedConfirmButtonText, &content->localizedCancelButtonText}) {
        const std::string& entryKey = text->tableEntryReference.key;
        // An empty key means that the record has no such text, for example a notice without a
        // cancel button.
        if (entryKey.empty()) continue;
        EXPECT_TRUE(en.contains(entryKey)) << entryKey;
        EXPECT_TRUE(fa.contains(entryKey)) << entryKey;
      }
      // Checks the way back as well: the key found from a record must be the key that led to it.
      // Other tests identify a popup's content by this.
      EXPECT_EQ(UIMessageText::KeyOf(*content), key);
    }
    messages->ShowWithoutArguments(entry.operation);
  }
  harness.RunFor(1.0);
  // The popups are left open on purpose, so their number must equal the number of operations. One
  // that opened nothing would make the count fall short.
  EXPECT_EQ(Open<PopupUIController>().size(), UIMessageCatalogue::All().size());
}

TEST_F(UIMessageManagerTest, ACatalogueKeyWithoutARecordStopsTheStart) {
  // Initialize already succeeded in the constructor, so the second start below is the one that has
  // to notice the gap.
  messageContents.groupJoined = {};  // what a Messages file without the key reads as
  try {
    messages->Initialize();
    FAIL() << "a missing record must stop the start";
  } catch (const std::runtime_error& e) {
    // The error must name both the file and the key, so that whoever edits the messages can find
    // the gap from the text alone.
    EXPECT_NE(std::string(e.what()).find("config/app/Messages.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("groupJoined"), std::string::npos) << e.what();
  }
}

TEST_F(UIMessageManagerTest, ATextWithFewerPlaceholdersThanArgumentsShowsWhatItCanAndLogsTheKey) {
  auto table = app::StringDatabase::FromTexts({{"en", "English"}}, {{"en", R"({"Messages": {"short": "Hello {0}"}})"}},
                                              "en", "en");
  std::vector<std::string> logged;
  // SetSink returns the sink it replaces. That one is put back before the first ASSERT, because an
  // early return would otherwise leave a sink that refers to the destroyed local list.
  auto previous = app::LogHelper::SetSink([&](core::LogLevel, std::string_view m) { logged.emplace_back(m); });
  app::LocalizationEntry text;
  text.tableEntryReference.key = "short";
  const Strings arguments{"Ava", "extra"};
  // The surplus argument is left out of the text and reported in one log line that carries the
  // message key.
  EXPECT_EQ(UIMessageText::Localize(*table, text, arguments, "shortKey"), "Hello Ava");
  app::LogHelper::SetSink(previous);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("shortKey"), std::string::npos);
  // Counts distinct indexes: 0, 1 and 3 make three. The repeated {0} adds nothing, the doubled
  // braces around 2 are literal text, and a format after the colon does not hide the index.
  EXPECT_EQ(UIMessageText::CountPlaceholders("{0} {1} {0} {{2}} {3:N0}"), 3u);
}

}  // namespace
}  // namespace tilvane::ui
