// The shipped messages show a real text in both editions and both languages, and a message without a text
// for an edition stops the load.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/config/BuildConfigs.h"
#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/Messages.h"
#include "app/text/StringDatabase.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Resources.h"
#include "social/ConfigTexts.h"

namespace tilvane::social {
namespace {

// Every text of the record, by its field path.
std::vector<std::pair<std::string, const app::LocalizationEntry*>> TextsOf(const app::Messages& messages) {
  // The entries point into the record passed in, so it must outlive the returned list.
  std::vector<std::pair<std::string, const app::LocalizationEntry*>> texts;
  // A button with neither a table reference nor a default text is left out. One with only half of
  // the pair is kept, so that the tests report the missing half.
  const auto button = [&](const std::string& at, const app::LocalizationEntry& text) {
    if (!text.tableEntryReference.IsEmpty() || !text.defaultValue.empty()) texts.emplace_back(at, &text);
  };
// The macro uses the local names texts, messages and button. #name joins the literal after it,
// giving paths such as "groupJoined.localizedMessage".
#define TILVANE_MESSAGE_TEXTS(name)                                                \
  texts.emplace_back(#name ".localizedMessage", &messages.name.localizedMessage);  \
  button(#name ".localizedConfirmButtonText", messages.name.localizedConfirmButtonText); \
  button(#name ".localizedCancelButtonText", messages.name.localizedCancelButtonText);
#define TILVANE_NOTIFICATION_TEXTS(name)                                          \
  texts.emplace_back(#name ".localizedTitle", &messages.name.localizedTitle);     \
  texts.emplace_back(#name ".localizedBody", &messages.name.localizedBody);
  // The field list expands once per message and once per notification through the two macros, so a
  // field added to that list is tested without a change here.
  TILVANE_MESSAGES_FIELDS(TILVANE_MESSAGE_TEXTS, TILVANE_NOTIFICATION_TEXTS)
#undef TILVANE_MESSAGE_TEXTS
#undef TILVANE_NOTIFICATION_TEXTS
  return texts;
}

TEST(MessageTextsTest, EveryShippedMessageShowsATextInBothEditionsAndBothLanguages) {
  const app::Messages messages = app::ConfigAssets::Load<app::Messages>();
  std::unique_ptr<app::StringDatabase> strings = app::StringDatabase::Load();
  const auto texts = TextsOf(messages);
  // Guards the loops below, which would pass without checking anything if the list came back
  // empty.
  ASSERT_GT(texts.size(), 150u);
  // The edition is bound into the container, so each one needs a fresh container; the string table
  // is shared and has its locale selected again inside.
  for (const bool foreign : {true, false}) {
    app::BuildConfigs build;
    build.isForeign = foreign;
    di::DiContainer c;
    c.Bind<app::StringDatabase>().FromInstance(*strings);
    c.Bind<app::BuildConfigs>().FromInstance(build);
    c.Bind<ConfigTexts>().AsSingle();
    const ConfigTexts& shown = c.Resolve<ConfigTexts>();
    for (const char* locale : {"en", "fa"}) {
      ASSERT_TRUE(strings->SelectLocale(locale)) << locale;
      for (const auto& [at, text] : texts) {
        // The message popups read the string table in either edition; the team, friend and referral
        // screens read the domestic text as written.
        const std::optional<std::string> table = strings->GetLocalizedString(ConfigTexts::Table, text->tableEntryReference);
        // The table is looked up directly, whatever the edition, so a missing entry also shows in
        // the domestic pass, where ConfigTexts would hide it behind the default text.
        EXPECT_TRUE(table && !table->empty()) << at << " has no " << locale << " text";
        EXPECT_NE(shown.Text(*text), "") << at << (foreign ? " (foreign, " : " (domestic, ") << locale << ")";
        // Holds under "en" as well: in the domestic edition the selected locale must not change
        // the text.
        if (!foreign) {
          EXPECT_EQ(shown.Text(*text), text->defaultValue) << at;
        }
      }
    }
  }
  // The domestic text is the Persian one: editing one of the two without the other shows.
  ASSERT_TRUE(strings->SelectLocale("fa"));
  for (const auto& [at, text] : texts)
    EXPECT_EQ(strings->GetLocalizedString(ConfigTexts::Table, text->tableEntryReference).value_or(""), text->defaultValue)
        << at;
}

TEST(MessageTextsTest, AMessageWithoutATextForAnEditionStopsTheLoad) {
  // Used both to open the file and as the source name that the error is expected to carry.
  const std::string path = app::ConfigAssets::PathOf<app::Messages>();
  std::ifstream in(engine::Resources::AssetsRoot() / path);
  // Starting from the shipped JSON means that each case differs from a loadable file in one text
  // only.
  const nlohmann::json shipped = nlohmann::json::parse(in);
  struct Case {
    const char* message;
    const char* text;
    const char* emptied;
    const char* field;
  };
  // The cases cover a message, a button and a notification, and for groupJoined both halves of the
  // pair, since each edition may depend on a different one.
  const Case cases[] = {
      {"groupJoined", "localizedMessage", "defaultValue", "groupJoined.localizedMessage.defaultValue"},
      {"groupJoined", "localizedMessage", "tableEntryReference", "groupJoined.localizedMessage.tableEntryReference"},
      {"groupLeaveConfirmation", "localizedConfirmButtonText", "defaultValue",
       "groupLeaveConfirmation.localizedConfirmButtonText.defaultValue"},
      {"LifeNotification", "localizedBody", "defaultValue", "LifeNotification.localizedBody.defaultValue"},
  };
  for (const Case& c : cases) {
    nlohmann::json broken = shipped;
    // Needed because operator[] below would quietly create a missing key, and the case would then
    // test a text that the file does not have.
    ASSERT_TRUE(broken.at(c.message).contains(c.text)) << c.message << "." << c.text;
    nlohmann::json& text = broken[c.message][c.text];
    // Converted to a string first, since comparing two char pointers would compare addresses.
    if (std::string(c.emptied) == "defaultValue") {
      text["defaultValue"] = "";
    } else {
      // Both the key and its numeric id are blanked, so the reference can no longer lead to an
      // entry by either.
      text["tableEntryReference"] = {{"key", ""}, {"keyId", 0}};
    }
    try {
      // The result is dropped, as only the exception matters. An exception of another type is not
      // caught here and fails the test.
      app::ConfigAssets::Parse<app::Messages>(broken.dump(), path);
      ADD_FAILURE() << c.field << ": an empty text must stop the load";
    } catch (const app::ConfigLoadError& e) {
      EXPECT_EQ(e.Source(), path);
      EXPECT_EQ(e.Field(), c.field) << e.what();
    }
  }
  // The control: the untouched JSON survives the same dump and parse, so the errors above come
  // from the emptied text and not from the round trip.
  EXPECT_NO_THROW(app::ConfigAssets::Parse<app::Messages>(shipped.dump(), path));
}

}  // namespace
}  // namespace tilvane::social
