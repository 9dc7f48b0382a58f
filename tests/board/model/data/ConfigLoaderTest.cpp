/*
 * Checks how JSON text becomes config records: which values absent fields keep, that a written
 * record reads back equal, and that bad input is refused with an error naming the file and the
 * field. The board's own records go through BoardConfigLoader, while the presentation record goes
 * through app::ConfigAssets, whose error type an adapter turns into AssetLoadError so that one
 * table can cover both readers. The tables compare the error's field exactly but its message only
 * by a fragment, so the wording around the fragment is free to change. The tests share no state
 * and may run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/AssetLoadError.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/DesignParameters.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/data/ItemCatalogueAsset.h"
#include "board/model/data/LayoutsConfig.h"

namespace tilvane::board {
namespace {

TEST(ConfigLoaderTest, AbsentFieldsKeepTheRecordDefaults) {
  // Only two members are in the text, so the propagation delays checked below come from the
  // record's own defaults; retuning a default means changing the number here too.
  const auto animations = BoardConfigLoader::Parse<AnimationsConfig>(
      R"({"itemHitDelay": 0.1, "SwapItemAnimation": {"Duration": 0.2, "Easing": "InOutBack"}})", "a.json");
  EXPECT_FLOAT_EQ(animations.itemHitDelay, 0.1f);
  EXPECT_FLOAT_EQ(animations.bombExplosionPropagationDelay, 0.06f);
  EXPECT_FLOAT_EQ(animations.sledgehammerExplosionPropagationDelay, 0.05f);
  // The easing is given as the enumerator's name, not as a number.
  EXPECT_EQ(animations.SwapItemAnimation.Easing, Ease::InOutBack);
  EXPECT_EQ(BoardConfigLoader::Parse<DesignParameters>("{}", "d.json").rewardPerExtraMove, 1);
  // An absent optional member stays without a value, so a reader can tell "not given" from "given
  // but empty".
  EXPECT_FALSE(BoardConfigLoader::Parse<DesignParameters>("{}", "d.json").collectiveItemAddOnConfigs.has_value());
}

// A member lost by the writer or the reader comes back at its default, so only members set to
// something else can show the loss. Give a new member such a value here to cover it.
TEST(ConfigLoaderTest, RecordsSurviveAJsonRoundTrip) {
  GeneralConfig general;
  general.DragThreshold = 0.3f;
  general.TutorialHighlightSortingLayer = {"Tutorial", 12};
  EXPECT_EQ(BoardConfigLoader::Parse<GeneralConfig>(BoardConfigLoader::ToJson(general), "g"), general);
  LayoutsConfig layouts;
  layouts.SlotSize = {1.25f, 1.0f};
  layouts.CrossCornerBorderSpriteInfo = "Board/Cross";
  EXPECT_EQ(BoardConfigLoader::Parse<LayoutsConfig>(BoardConfigLoader::ToJson(layouts), "l"), layouts);
  CoreGamePrefabs prefabs;
  // The backslashes must be escaped in the JSON text and unescaped again on reading.
  prefabs.waterBorder = "CoreGame\\Borders\\Water";
  prefabs.Slot = "CoreGame\\Slot";
  EXPECT_EQ(BoardConfigLoader::Parse<CoreGamePrefabs>(BoardConfigLoader::ToJson(prefabs), "p"), prefabs);
  ItemCatalogueAsset catalogue;
  catalogue.items.resize(1);
  catalogue.items[0].name = "BlueBead";
  catalogue.items[0].itemType = ItemType::BlueBead;
  catalogue.items[0].relatedTargetItems = {TargetItem::BlueBead};
  // A family may name only models listed in items, so this entry needs the BlueBead model added
  // above.
  catalogue.beads = {"BlueBead"};
  catalogue.tiles.resize(1);
  catalogue.tiles[0].name = "Ivy1";
  catalogue.tiles[0].blocksNonMatchHitOnItemStack = true;
  EXPECT_EQ(BoardConfigLoader::Parse<ItemCatalogueAsset>(BoardConfigLoader::ToJson(catalogue), "c"), catalogue);
}

TEST(ConfigLoaderTest, BadCatalogueAndConfigurationInput) {
  struct Case {
    const char* what;
    std::string text;
    const char* field;
    const char* problem;
  };
  // Indices in the expected paths count from zero and point at the first offender: in
  // relatedTargetItems [1, 54] the 1 is accepted, so the path ends in [1]. Of two models with one
  // name, the second is blamed.
  const std::vector<Case> cases = {
      {"model without name", R"({"items": [{"itemType": 1}]})", "items[0].name", "needs a name"},
      {"two models of one name", R"({"items": [{"name": "A"}, {"name": "A"}]})", "items[1].name", "a second model"},
      {"family names a missing model", R"({"items": [{"name": "A"}], "beads": ["A", "B"]})", "beads[1]",
       "unknown item model \"B\""},
      {"unknown item type", R"({"items": [{"name": "A", "itemType": 93}]})", "items[0].itemType", "unknown value 93"},
      {"unknown explosion", R"({"items": [{"name": "A", "explosionType": 19}]})", "items[0].explosionType",
       "unknown value 19"},
      {"unknown colour", R"({"items": [{"name": "A", "color": "Purple"}]})", "items[0].color", "unknown value"},
      {"negative layer", R"({"tiles": [{"name": "T", "layer": -1}]})", "tiles[0].layer", "negative"},
      {"unknown tile type", R"({"tiles": [{"name": "T", "tileType": 7}]})", "tiles[0].tileType", "unknown value 7"},
      {"unknown goal kind", R"({"items": [{"name": "A", "relatedTargetItems": [1, 54]}]})",
       "items[0].relatedTargetItems[1]", "unknown value 54"},
  };
  for (const Case& c : cases) {
    try {
      BoardConfigLoader::Parse<ItemCatalogueAsset>(c.text, "Items.json");
      // A non-fatal failure, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const AssetLoadError& e) {
      EXPECT_EQ(e.Field(), c.field) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("Items.json"), std::string::npos);
    }
  }
  // An unknown easing name is an error and does not fall back to a default curve.
  EXPECT_THROW(BoardConfigLoader::Parse<AnimationsConfig>(R"({"LowMoveAnimation": {"Easing": "Wobbly"}})", "a"),
               AssetLoadError);
  // Valid JSON, but a config has to be an object at the top level.
  EXPECT_THROW(BoardConfigLoader::Parse<GeneralConfig>("[]", "g"), AssetLoadError);
  // A file that cannot be found raises the same exception type as bad content.
  EXPECT_THROW(BoardConfigLoader::Load<GeneralConfig>("config\\board\\Missing", "/nonexistent"), AssetLoadError);
}

TEST(ConfigLoaderTest, TuningAssetsRefuseNegativeTimesNamingFileAndField) {
  const auto shipped = app::ConfigAssets::Load<app::Match3PresentationParameters>();
  // Only the sign is checked, so the shipped duration can be retuned without touching this test.
  EXPECT_GT(shipped.swapItemAnimation.Duration, 0.0f);
  const auto partial = app::ConfigAssets::Parse<app::Match3PresentationParameters>(
      R"({"fallInitialSpeed": 6, "swapItemAnimation": {"Duration": 0.1}})", "m.json");
  EXPECT_FLOAT_EQ(partial.fallInitialSpeed, 6.0f);
  // Not in the text, so this is the default, even though neighbouring members were given.
  EXPECT_FLOAT_EQ(partial.restingSpringStrength, 400.0f);
  EXPECT_FLOAT_EQ(partial.swapItemAnimation.Duration, 0.1f);

  // The presentation record is the game's; the board's own records go through the board's reader.
  using Parser = void (*)(const char*);
  // Lambdas without captures convert to a plain function pointer, which lets the three readers
  // share one table column.
  const Parser presentation = [](const char* t) {
    try {
      app::ConfigAssets::Parse<app::Match3PresentationParameters>(t, "tuning.json");
    } catch (const app::ConfigLoadError& e) {
      // Source and field carry over unchanged, so the loop below can check them as it does for the
      // board's reader.
      throw AssetLoadError(e.Source(), e.Field(), e.what());
    }
  };
  const Parser animations = [](const char* t) { BoardConfigLoader::Parse<AnimationsConfig>(t, "tuning.json"); };
  const Parser general = [](const char* t) { BoardConfigLoader::Parse<GeneralConfig>(t, "tuning.json"); };
  struct Case {
    const char* what;
    Parser parse;
    const char* text;
    const char* field;
  };
  // A time inside a nested record is named by its dotted path, as in
  // "swapItemRestoreAnimation.Delay".
  const std::vector<Case> cases = {
      {"negative speed", presentation, R"({"fallInitialSpeed": -1})", "fallInitialSpeed"},
      {"negative swap time", presentation, R"({"swapItemRestoreAnimation": {"Delay": -0.5}})",
       "swapItemRestoreAnimation.Delay"},
      {"negative tween time", animations, R"({"itemsMoveToKeyNodeAnimation": {"Duration": -1}})",
       "itemsMoveToKeyNodeAnimation.Duration"},
      {"negative hit delay", animations, R"({"itemHitDelay": -0.1})", "itemHitDelay"},
      {"negative threshold", general, R"({"DragThreshold": -0.35})", "DragThreshold"},
  };
  for (const Case& c : cases) {
    try {
      c.parse(c.text);
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const AssetLoadError& e) {
      EXPECT_EQ(e.Field(), c.field) << c.what;
      EXPECT_NE(std::string(e.what()).find("tuning.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace tilvane::board
