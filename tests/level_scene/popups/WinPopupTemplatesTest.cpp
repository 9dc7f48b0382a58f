/*
 * Checks the layout parsers and the template lookups of the win, lose, exit and pre-retry popups.
 * The tests build small JSON texts from the id lists, feed them to the parsers, and expect either
 * the full count of layouts or a ConfigLoadError. They then load the real UIPrefabs and collect
 * the template path of each id in a set, so two ids sharing one template would shrink the set.
 */
#include "level_scene/popups/WinPopupTemplates.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/UIPrefabs.h"
#include "level_scene/popups/LevelMenuPopupTemplates.h"
#include "level_scene/popups/LosePopupTemplates.h"

namespace tilvane::level {
namespace {

// Builds a layouts text from WinPopupIds with one id left out. The comma depends on a flag and not
// on the loop position, so dropping the first id still leaves valid JSON.
std::string WithoutLayout(std::string_view dropped) {
  std::string text = "{\"layouts\": [";
  bool first = true;
  for (std::string_view id : WinPopupIds) {
    if (id == dropped) continue;
    if (!first) text += ",";
    first = false;
    text += "{\"id\": \"" + std::string(id) + "\"}";
  }
  return text + "]}";
}

TEST(WinPopupLayoutsTest, EveryLayoutIdNeedsOneKnownLayoutWithItsOwnTemplate) {
  EXPECT_EQ(ParseWinPopupLayouts(WithoutLayout(""), "layouts").layouts.size(), 6u);
  struct Case {
    std::string text;
    const char* named;
  };
  // The three texts lack an id, hold a single layout, and give hasTickets a number. The message
  // must contain the id or field at fault, so that whoever edits the file can find the entry.
  for (const Case& c : {Case{WithoutLayout("MedalRace"), "MedalRace"}, Case{R"({"layouts": [{"id": "Easy"}]})", "Easy"},
                        Case{R"({"layouts": [{"id": "NL", "hasTickets": 2}]})", "hasTickets"}}) {
    try {
      ParseWinPopupLayouts(c.text, "layouts");
      ADD_FAILURE() << c.text;
    } catch (const app::ConfigLoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
  const auto prefabs = app::ConfigAssets::Load<app::UIPrefabs>();
  std::set<std::string> paths;
  for (std::string_view id : WinPopupIds) paths.insert(WinPopupPath(prefabs, id));
  EXPECT_EQ(paths.size(), WinPopupIds.size());
  // A lookup with an id outside the list has to throw; returning some other template would hide
  // the mistake.
  EXPECT_THROW(WinPopupPath(prefabs, "CatEvent"), std::out_of_range);
}

TEST(LosePopupLayoutsTest, EveryLayoutIdNeedsOneKnownLayoutWithItsOwnTemplate) {
  std::string all = "{\"layouts\": [";
  for (std::string_view id : LosePopupIds) all += std::string(all.back() == '[' ? "" : ",") + "{\"id\": \"" + std::string(id) + "\"}";
  EXPECT_EQ(ParseLosePopupLayouts(all + "]}", "layouts").layouts.size(), 8u);
  // Each text has one entry where eight are needed, so neither may parse.
  for (const char* text : {R"({"layouts": [{"id": "Normal"}]})", R"({"layouts": [{"id": "MedalRace"}]})"}) {
    EXPECT_THROW(ParseLosePopupLayouts(text, "layouts"), app::ConfigLoadError) << text;
  }
  const auto prefabs = app::ConfigAssets::Load<app::UIPrefabs>();
  std::set<std::string> paths;
  for (std::string_view id : LosePopupIds) paths.insert(LosePopupPath(prefabs, id));
  EXPECT_EQ(paths.size(), LosePopupIds.size());
}

TEST(LevelMenuPopupLayoutsTest, EveryExitAndRetryIdNeedsOneKnownLayoutWithItsOwnTemplate) {
  auto list = [](const auto& ids) {
    std::string text = "[";
    // The text starts as a lone bracket of length 1, so the first entry gets no comma and later
    // ones do.
    for (std::string_view id : ids) text += std::string(text.size() > 1 ? "," : "") + "{\"id\": \"" + std::string(id) + "\"}";
    return text + "]";
  };
  const std::string exits = list(ExitPopupIds), retries = list(PreRetryPopupIds);
  const auto layouts =
      ParseLevelMenuPopupLayouts("{\"exits\": " + exits + ", \"preRetries\": " + retries + "}", "menus");
  EXPECT_EQ(layouts.exits.size(), 4u);
  EXPECT_EQ(layouts.preRetries.size(), 7u);
  // Each text spoils one list and keeps the other complete, so a parser that checked just one of
  // them would be caught.
  for (const std::string& text : {"{\"exits\": [{\"id\": \"Normal\"}], \"preRetries\": " + retries + "}",
                                 "{\"exits\": " + exits + ", \"preRetries\": [{\"id\": \"MedalRace\"}]}"}) {
    EXPECT_THROW(ParseLevelMenuPopupLayouts(text, "menus"), app::ConfigLoadError) << text;
  }
  const auto prefabs = app::ConfigAssets::Load<app::UIPrefabs>();
  std::set<std::string> paths;
  for (std::string_view id : ExitPopupIds) paths.insert(ExitPopupPath(prefabs, id));
  for (std::string_view id : PreRetryPopupIds) paths.insert(PreRetryPopupPath(prefabs, id));
  // Four exit paths and seven pre-retry paths share one set, so 11 also proves that no exit popup
  // shares a template with a pre-retry popup.
  EXPECT_EQ(paths.size(), 11u);
}

}  // namespace
}  // namespace tilvane::level
