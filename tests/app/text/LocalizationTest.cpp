/*
 * Checks how game texts are chosen and formatted, from the edition flag and the selected locale
 * down to the placeholders, and how a language change is staged. The main fixture wires the
 * services over a small in-memory database and a cover that only records, so tests pick a locale
 * on the database and read the outcome through the helper. Plain tests take the static formatting
 * and locale code functions. The database is also tried alone, on its shipped tables and on broken
 * input, and the last test runs the component that removes objects of the other edition.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/services/NameManager.h"
#include "app/config/CustomLocalizedString.h"
#include "app/text/ILocaleCover.h"
#include "app/config/Language.h"
#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizationManager.h"
#include "app/text/LocalizationObjectDestructor.h"
#include "app/text/LocalizedStringTable.h"
#include "app/text/StringDatabase.h"
#include "board/model/data/TutorialStep.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::app {
namespace {

// An entry is either a plain string or an object with a numeric id and a text, so it can be found
// by key or by number. The blank entry is there to show that an empty text counts as not found.
constexpr const char* kEnglish = R"({
  "Dialogs": {"000001_1": "Hi @, $ missed you", "numbered": {"id": 42, "text": "By number"}, "blank": ""},
  "Tutorials": {"tutorial_swap": "Swap two pieces"},
  "TaskTitles": {"000007": "Fix the door"}
})";
constexpr const char* kPersian = R"({
  "Dialogs": {"000001_1": "سلام @"},
  "Tutorials": {"tutorial_swap": "دو مهره را جابه‌جا کن"}
})";

// Runs none of the callbacks it is given, so a test decides when the fade-in is complete.
class RecordingCover final : public ILocaleCover {
 public:
  void Create(LocaleCoverRequest request) override { requests.push_back(std::move(request)); }
  std::vector<LocaleCoverRequest> requests;
};

class LocalizationTest : public ::testing::Test {
 protected:
  // The tests on this fixture get the foreign edition by default; the derived fixture passes
  // false. English is both the starting and the fallback locale, and German is listed without
  // texts so that the fallback has a case.
  explicit LocalizationTest(bool foreign = true) {
    configs.isForeign = foreign;
    database = StringDatabase::FromTexts({{"en", "English"}, {"fa", "Persian"}, {"de", "Deutsch"}},
                                         {{"en", kEnglish}, {"fa", kPersian}}, "en", "en");
    container.Bind<BuildConfigs>().FromInstance(configs);
    container.Bind<NameManager>().AsSingle();
    container.Bind<StringDatabase>().FromInstance(*database);
    container.Bind<ILocaleCover>().FromInstance(cover);
    // The five tables share one type, so the id is what tells their bindings apart.
    container.Bind<LocalizedStringTable>().FromInstance(dialogs).WithId("Dialogs");
    container.Bind<LocalizedStringTable>().FromInstance(comments).WithId("Comments");
    container.Bind<LocalizedStringTable>().FromInstance(titles).WithId("TaskTitles");
    container.Bind<LocalizedStringTable>().FromInstance(blackScreens).WithId("BlackScreenTitles");
    container.Bind<LocalizedStringTable>().FromInstance(tutorials).WithId("Tutorials");
    container.Bind<LocalizationHelper>().AsSingle();
    container.Bind<LocalizationManager>().AsSingle();
  }
  LocalizationHelper& Helper() { return container.Resolve<LocalizationHelper>(); }

  // The number is left at 0, so these entries can be found by their key alone.
  static LocalizationEntry Entry(std::string key, std::string domestic) {
    return LocalizationEntry{TableEntryReference{std::move(key), 0}, "000001", std::move(domestic)};
  }

  BuildConfigs configs;
  std::unique_ptr<StringDatabase> database;
  RecordingCover cover;
  LocalizedStringTable dialogs{"Dialogs"}, comments{"Comments"}, titles{"TaskTitles"},
      blackScreens{"BlackScreenTitles"}, tutorials{"Tutorials"};
  // Declared last and therefore destroyed first, before the objects whose instances are bound in
  // it.
  di::DiContainer container;
};

class DomesticLocalizationTest : public LocalizationTest {
 protected:
  DomesticLocalizationTest() : LocalizationTest(false) {}
};

// No names are set in this fixture, so @ and $ both turn into empty text while the spaces around
// them stay.
TEST_F(DomesticLocalizationTest, ShowsTheTextWrittenIntoTheContent) {
  // The table has another text for this key; the domestic edition never asks it.
  EXPECT_EQ(Helper().GetDialogText(Entry("000001_1", "سلام @ و $")), "سلام  و ");
  // The English table has "Fix the door" under this key, yet the content's own text is returned.
  EXPECT_EQ(Helper().GetTaskTitle(Entry("000007", "درِ ورودی")), "درِ ورودی");
  EXPECT_EQ(Helper().GetCommentText(Entry("missing", "")), "");
  board::TutorialStep step;
  step.Description = "جابه‌جا کن @";
  step.localizedDescriptionId = "tutorial_swap";
  EXPECT_EQ(Helper().GetTutorialText(step), "جابه‌جا کن @");  // as written, placeholders kept
}

TEST_F(LocalizationTest, ForeignEditionReadsTheTablesInTheSelectedLanguage) {
  struct Case {
    const char* locale;
    LocalizationEntry entry;
    std::string expected;
  };
  // The keyless entries at the end differ only in their number: 42 finds the numbered entry, 0
  // finds nothing. An unknown key and a blank text give the same "Text not found".
  const std::vector<Case> cases = {
      {"en", Entry("000001_1", "سلام"), "Hi ,  missed you"},
      {"fa", Entry("000001_1", "سلام"), "سلام "},
      // German has no texts: the fallback locale's
      {"de", Entry("000001_1", "سلام"), "Hi ,  missed you"},
      {"en", Entry("000001_1", ""), ""},                    // no domestic text: nothing, in both editions
      {"en", Entry("unknown", "سلام"), "Text not found"},
      {"en", Entry("blank", "سلام"), "Text not found"},
      {"en", LocalizationEntry{TableEntryReference{"", 42}, "x", "سلام"}, "By number"},
      {"en", LocalizationEntry{TableEntryReference{"", 0}, "x", "سلام"}, "Text not found"},
  };
  // The helper is bound as a single instance, so it has to follow the database's selection at each
  // call and cannot keep the locale it first saw.
  for (const auto& c : cases) {
    ASSERT_TRUE(database->SelectLocale(c.locale));
    EXPECT_EQ(Helper().GetDialogText(c.entry), c.expected) << c.locale << " " << c.entry.tableEntryReference.key;
  }
  // A table the database does not have.
  EXPECT_EQ(Helper().GetBlackScreenTitle(Entry("000001_1", "شب")), "Text not found");
  // The locale is still "en" from the last case, where the table would give "Hi ,  missed you".
  // Here the text passed in wins even in the foreign edition, and its @ is still replaced.
  EXPECT_EQ(Helper().GetTextWithDomesticValue(Entry("000001_1", "سلام"), dialogs, "سلام @", true), "سلام ");

  board::TutorialStep step;
  // Must not show up in the result: the foreign edition takes the tutorial text from the table by
  // its id.
  step.Description = "ignored";
  step.localizedDescriptionId = "tutorial_swap";
  ASSERT_TRUE(database->SelectLocale("fa"));
  EXPECT_EQ(Helper().GetTutorialText(step), "دو مهره را جابه‌جا کن");
  EXPECT_TRUE(Helper().IsCurrentLocaleRtl());
  ASSERT_TRUE(database->SelectLocale("en"));
  EXPECT_FALSE(Helper().IsCurrentLocaleRtl());
}

// The arguments are the text, the cat's name for $ and the player's name for @. Every occurrence
// is replaced, so "$$" gives the cat's name twice.
TEST(LocalizationTextTest, PlaceholdersAreReplacedCatFirst) {
  EXPECT_EQ(LocalizationHelper::GetFormattedText("Hi @", "Pishi", "Sara"), "Hi Sara");
  EXPECT_EQ(LocalizationHelper::GetFormattedText("$ and @, $$", "Pishi", "Sara"), "Pishi and Sara, PishiPishi");
  // The cat's name goes in first, so an @ inside it becomes the player's name.
  EXPECT_EQ(LocalizationHelper::GetFormattedText("$", "Mr @", "Sara"), "Mr Sara");
  // Text put in for @ is not searched again, so an @ in the player's own name survives.
  EXPECT_EQ(LocalizationHelper::GetFormattedText("@", "x", "a@b"), "a@b");
}

// Six digits is a minimum width: 7 gains five zeros, while 1234567 keeps all seven digits.
TEST(LocalizationTextTest, LocalizationIdsArePaddedToSixDigits) {
  const std::vector<std::pair<int, std::string>> cases = {
      {7, "000007"}, {123, "000123"}, {0, "000000"}, {123456, "123456"}, {1234567, "1234567"}};
  for (const auto& [number, id] : cases) EXPECT_EQ(LocalizationHelper::GetLocalizationId(number), id);
}

TEST(LocalizationTextTest, RecordTextsFollowTheSelectedLanguage) {
  CustomLocalizedString value;
  // Order matters here, since the first entry answers for a locale that has none of its own.
  value.entries = {{"Hello", Language::English}, {"سلام", Language::Persian}};
  EXPECT_EQ(value.GetLocalizedString("default", "fa"), "سلام");
  EXPECT_EQ(value.GetLocalizedString("default", "en"), "Hello");
  EXPECT_EQ(value.GetLocalizedString("default", "de"), "Hello");  // the first entry
  // The default is used only when there is no entry at all, or no value, as with the null pointer
  // below.
  EXPECT_EQ(CustomLocalizedString{}.GetLocalizedString("default", "fa"), "default");
  EXPECT_EQ(CustomLocalizedString::GetLocalizedString(nullptr, "default", "fa"), "default");
  // An entry of a value outside the enumeration matches no locale.
  value.entries = {{"?", static_cast<Language>(99)}, {"Hallo", Language::German}};
  // The unmatched entry stands first, so the search has to go past it to reach the German one.
  EXPECT_EQ(value.GetLocalizedString("default", "de"), "Hallo");
  EXPECT_EQ(value.GetLocalizedString("default", "none"), "?");
}

TEST(LocalizationTextTest, LanguagesHaveTheirLocaleCodes) {
  // The casts 15 and -1 give the same code as None, so an unexpected stored number still yields a
  // usable string.
  const std::vector<std::pair<Language, std::string_view>> cases = {
      {Language::None, "none"},    {Language::English, "en"}, {Language::Persian, "fa"},
      {Language::Chinese, "zh"},   {Language::Turkish, "tr"}, {static_cast<Language>(15), "none"},
      {static_cast<Language>(-1), "none"}};
  for (const auto& [language, code] : cases) {
    EXPECT_EQ(CustomLocalizedStringLanguageExtension::ToLocaleCode(language), code);
  }
}

TEST_F(LocalizationTest, ChangingTheLanguageHappensBehindTheCover) {
  auto& manager = container.Resolve<LocalizationManager>();
  int changed = 0;
  // The locale is switched within this call, but the callback waits until the cover reports that
  // it has faded in.
  manager.ChangeLocale(Language::Persian, [&] { ++changed; });
  EXPECT_EQ(database->SelectedLocaleCode(), "fa");
  ASSERT_EQ(cover.requests.size(), 1u);
  // Points into the recorder's vector, so it must not be used after the SetLocale calls below,
  // which add requests and may move the storage.
  const LocaleCoverRequest& request = cover.requests.front();
  EXPECT_FLOAT_EQ(request.fadeInDuration, 0.5f);
  EXPECT_FLOAT_EQ(request.stayDuration, 0.5f);
  EXPECT_FLOAT_EQ(request.fadeOutDuration, 0.5f);
  EXPECT_FALSE(request.onClosed);
  EXPECT_EQ(changed, 0);
  // The test plays the cover's part here.
  request.onFadeInComplete();
  EXPECT_EQ(changed, 1);

  // A code no locale has selects nothing new and still shows the cover; codes match exactly.
  manager.SetLocale("FA", nullptr);
  manager.SetLocale("xx", nullptr);
  EXPECT_EQ(database->SelectedLocaleCode(), "fa");
  // One request from ChangeLocale and one from each of the two SetLocale calls.
  EXPECT_EQ(cover.requests.size(), 3u);
}

TEST(StringDatabaseTest, TheShippedTablesHaveEveryKeyInBothLanguages) {
  auto database = StringDatabase::Load();
  ASSERT_EQ(database->AvailableLocales().size(), 2u);
  EXPECT_EQ(database->SelectedLocaleCode(), "en");
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"Dialogs", "000001_1"}, {"Comments", "000001_c1"}, {"TaskTitles", "000001"},
      {"BlackScreenTitles", "000004_morning"}, {"Tutorials", "tutorial_swap"}};
  // One key is looked up per table, in both locales.
  for (const auto& [table, key] : keys) {
    ASSERT_TRUE(database->SelectLocale("en"));
    const auto english = database->GetLocalizedString(table, {key, 0});
    ASSERT_TRUE(database->SelectLocale("fa"));
    const auto persian = database->GetLocalizedString(table, {key, 0});
    // Both lookups must have succeeded before the texts are dereferenced below.
    ASSERT_TRUE(english && persian) << table << "." << key;
    // Equal texts would mean that Persian was answered with the English wording.
    EXPECT_NE(*english, *persian) << table << "." << key;
  }
  // The loop leaves "fa" selected, hence the Persian title.
  EXPECT_EQ(*database->GetLocalizedString("TaskTitles", {"000001", 0}), "پرچین باغ را تعمیر کن");
}

TEST(StringDatabaseTest, BrokenFilesLeaveTheirLocaleWithoutTexts) {
  // Keeps the previous sink so that logging can be restored once the broken texts have been read.
  const auto quiet = core::Log::SetSink([](core::LogLevel, std::string_view) {});
  // English does not parse at all. Persian parses, but has an array where a table belongs and a
  // number where a text belongs.
  auto database = StringDatabase::FromTexts(
      {{"en", "English"}, {"fa", "Persian"}},
      {{"en", "not json"}, {"fa", R"({"Dialogs": [1], "Tutorials": {"a": 5, "b": "text"}})"}}, "fa", "en");
  core::Log::SetSink(quiet);
  EXPECT_FALSE(database->GetLocalizedString("Dialogs", {"x", 0}));
  EXPECT_FALSE(database->GetLocalizedString("Tutorials", {"a", 0}));
  // A bad entry spoils only itself: "b" is still found next to the unusable "a".
  EXPECT_EQ(*database->GetLocalizedString("Tutorials", {"b", 0}), "text");
  // A missing folder still gives a database, only one with no locale selected.
  EXPECT_FALSE(StringDatabase::Load("config/app/no-such-folder")->SelectedLocale());
}

class DestructorTest : public testing::HarnessTest {};

TEST_F(DestructorTest, ObjectsOfTheOtherEditionAreRemoved) {
  struct Case {
    bool buildForeign;
    bool objectForeign;
    bool stays;
  };
  // The object stays exactly when its flag equals the build's.
  const std::vector<Case> cases = {{false, true, false}, {true, true, true}, {false, false, true}, {true, false, false}};
  for (const auto& c : cases) {
    BuildConfigs configs;
    configs.isForeign = c.buildForeign;
    di::DiContainer container;
    container.Bind<BuildConfigs>().FromInstance(configs);
    engine::GameObject* object = nullptr;
    {
      // The batch ends with this block, after the flag is set and the configs are injected, and
      // before any frame runs.
      engine::Engine::ActivationBatch batch(harness.Engine());
      object = &engine::GameObject::Create("edition-only");
      auto& destructor = object->AddComponent<LocalizationObjectDestructor>();
      destructor.isForeign = c.objectForeign;
      container.Inject(destructor);
    }
    // Taken before the frames run, because the raw pointer may dangle once the object is removed;
    // the handle can still be asked.
    engine::Ref<engine::GameObject> handle(object);
    harness.RunFrames(2);
    EXPECT_EQ(handle.IsAlive(), c.stays) << c.buildForeign << " " << c.objectForeign;
    // A survivor would otherwise outlast this pass's container and configs.
    if (handle.IsAlive()) engine::Destroy(*object);
    harness.RunFrames(1);
  }
}

}  // namespace
}  // namespace tilvane::app
