/*
 * Covers reading and writing of levels by LevelLoader: the round trip of a fully filled level,
 * defaults, refusal of bad content, loading by resource path below an assets folder, the
 * LevelCache and the level index. A small provider resolves model names to pointers, and FullLevel
 * builds a level that meets the loader's cross-checks between cells and records. Bad content is
 * tested by editing a valid base document in one place and comparing the source, field and message
 * of the LevelLoadError. Tests that need files write them into a temporary folder of their own.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "board/model/data/AssetLoadError.h"
#include "board/model/data/IEntityModelProvider.h"
#include "board/model/data/LevelLoader.h"
#include "support/TempDir.h"
#include "tilvane/AssetsDir.h"

namespace tilvane::board {
namespace {

using Json = nlohmann::ordered_json;

// A tiny catalogue: the loader only needs names.
class FakeModels : public IEntityModelProvider {
 public:
  // The names are the lookup keys and must match the texts in the JSON below. A piece used in a
  // level but not named here would be refused as an unknown model.
  FakeModels() {
    blueBead.name = "BlueBead";
    blueBead.itemType = ItemType::BlueBead;
    box.name = "Box2";
    box.itemType = ItemType::Box;
    lollipops.name = "Lollipops";
    lollipops.itemType = ItemType::Lollipops;
    lampHub.name = "LampHub";
    lampHub.itemType = ItemType::LampHub;
    carpet.name = "Carpet";
    carpet.tileType = TileType::Carpet;
    pail.name = "PailOfWater";
    pail.itemType = ItemType::PailOfWater;
    wool.name = "Wool";
    wool.itemType = ItemType::Wool;
  }
  // The pointers lead into this object, so it has to outlive the levels that use it. Unknown names
  // give nullptr, which the loader reports as an unknown model.
  const ItemModel* FindItemModel(std::string_view name) const override {
    if (name == blueBead.name) return &blueBead;
    if (name == box.name) return &box;
    if (name == lollipops.name) return &lollipops;
    if (name == lampHub.name) return &lampHub;
    if (name == pail.name) return &pail;
    if (name == wool.name) return &wool;
    return nullptr;
  }
  const TileModel* FindTileModel(std::string_view name) const override {
    return name == carpet.name ? &carpet : nullptr;
  }
  ItemModel blueBead, box, lollipops, pail, wool, lampHub;
  TileModel carpet;
};

// A level that sets every record to something other than its default.
LevelModel FullLevel(const FakeModels& models) {
  LevelModel level;
  level.levelNumber = 12;
  level.moves = 23;
  level.baseReward = 40;
  level.difficulty = LevelDifficulty::SuperHard;
  level.backgroundPicture = "Backgrounds/Garden";
  level.boardSizeX = 4;
  level.boardSizeY = 3;
  // Cells are added row by row, so the index is y * 4 + x: slots[3] is (3, 0), slots[4] is (0, 1),
  // slots[5] is (1, 1) and slots[8] is (0, 2).
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) level.slots.emplace_back(Int2{x, y});
  // Needed by the lollipopsData record for (3, 0) below; such a record on a cell without the piece
  // is refused.
  level.slots[3].items = {&models.lollipops};
  level.slots[4].items = level.slots[8].items = {&models.lampHub};  // the lamp chunk's hubs, (0, 1) and (0, 2)
  // A reference into the list, so no slot may be added while it is in use, as growth could move
  // the elements.
  SlotModel& s = level.slots[5];
  s.tiles = {&models.carpet};
  // The order in the cell matters: the round trip checks that the box is still first.
  s.items = {&models.box, &models.blueBead};
  s.customItemData = {{ItemType::Box, Side::Left, 2}, {ItemType::BlueBead, 1}};
  SlotAttachmentModel portal;
  portal.id = 7;
  portal.type = SlotAttachmentType::ExitPortal;
  portal.placementSide = Side::Top;
  portal.coord = {0, 0};
  portal.layer = 3;
  // The exit portal needs no entry in a level list, unlike a wall or a generator attachment.
  s.attachments = {portal};
  s.incomingGravityDirection = Side::Null;
  // The default is Bottom, so a lost field would show.
  s.outgoingGravityDirection = Side::Right;
  s.landingType = LandingType::ImplicitHotdogLanding;

  // A new level already has one region; this one fills it in instead of adding another.
  Region& r = level.regions[0];
  r.index = 0;
  r.slotsCoord = {{0, 0}, {3, 2}};
  r.targets = {{TargetItem::Box, 3, 1}, {TargetItem::SteamPot, 2, 0}};
  // One box with two entries, the second left at its defaults.
  r.surpriseBoxesItems = {{{{ItemType::Hotdog, TileType::Oil, 2, 6}, {}}}};
  r.hotdogMakers = {{{1, 1}, {{2, 2}, {3, 2}}, 4}};
  r.gramaphonesData = {{{2, 1}, {1, 3, 2}}};
  // The second list names cells, which must lie on the board like the other coordinates of a
  // region.
  r.telephonesData = TelephonesData{{{1, 2, 1}, {3, 9, 2}}, {{0, 2}}};
  // The path leads from (0, 1) over (1, 1) and (2, 1) to the basket on (3, 1). No Wool piece
  // stands on the board: a piece needs a record here, but a record is accepted without its piece.
  // The same goes for the pail record below.
  r.woolsData = {{{0, 1}, {3, 1}, {{1, 1}, {2, 1}}}};
  r.magicHatData = {{{1, 2}, ItemType::Cookie, 5, -3}};
  r.pailOfWatersData = {{{0, 0}, {{1, 0}}}};
  r.lollipopsData = {{{3, 0}, {BeadColor::Red, BeadColor::Pink}}};
  r.vacuumCleanersData = {{{2, 0}, BeadColor::Cyan, {{{2, 2}, 8}}}};
  // Two lamps with two colours, on the two cells given a LampHub above. Changing the count, the
  // colours or the cells means keeping these in step, or the level no longer loads.
  r.lampChunks = {{2, BeadColor::Green, Side::Left, {BeadColor::Blue, BeadColor::Yellow}, {{0, 1}, {0, 2}}}};
  r.crownBoxData = {{{1, 0}, {{2, 0}}, CrownPinColor::Purple}};
  r.bookshelfData = {{{0, 2}, {{{3, 0}, BeadColor::Red}, {}}}};
  r.blanketData = {{{2, 2}, {{Side::Bottom, 3}}}};
  r.itemsGenerationInfo = {ItemGenerationInfo(ItemType::Bomb)};
  r.itemsGenerationInfo[0].total = 3;
  // Its index continues from 0, since a gap between region indices is refused.
  Region second;
  second.index = 1;
  second.slotsCoord = {{1, 1}};
  // Growing the list may move the first region, so the reference r must not be used from here on.
  level.regions.push_back(second);

  level.hasFullBoardGravity = true;
  GeneratorAttachmentModel generator;
  generator.id = 100;
  generator.type = SlotAttachmentType::Generator;
  generator.placementSide = Side::Top;
  generator.coord = {0, 2};
  // A layer of -1 is allowed here, while anything lower is refused.
  generator.generatorItems = {{ItemType::Bead, 10, -1}, {ItemType::Hotdog, 1, 1}};
  generator.initialItems = {{ItemType::Bomb, 1, -1}};
  generator.itemsToIgnoreImplicitItemGeneration = {ItemType::SeasonPassItem};
  generator.hasVisual = true;
  generator.visualType = GeneratorVisualType::IceBomb;
  // No slot carries an attachment for this generator. The loader demands a generator for an
  // attachment, but not the reverse; the wall below relies on the same rule.
  level.generators = {generator};
  WallAttachmentModel wall;
  wall.id = 1;
  wall.type = SlotAttachmentType::Wall;
  wall.placementSide = Side::Right;
  wall.slot1Coord = {3, 0};
  wall.slot1Side = Side::Right;
  wall.slot2Coord = {4, 0};  // the far side of an edge wall lies just off the board
  wall.slot2Side = Side::Left;
  wall.isStatic = true;
  level.walls = {wall};
  level.targets = {{TargetItem::Hotdog, 2, 0}};
  level.nonRegionSpecificTargets = {{TargetItem::Wool, 1, 1}};
  level.itemsGenerationInfo.push_back(ItemGenerationInfo(ItemType::PaperPlane));
  level.beadColors = {BeadColor::Red, BeadColor::Yellow};
  level.hasTutorial = true;
  TutorialStep step;
  // The quotation marks are not ASCII, so the text also shows that such characters survive writing
  // and reading.
  step.Description = "Swap «these» two";
  step.localizedDescriptionId = "tut_1";
  step.IsInteractable = true;
  step.HandData = {true, true, HandType::DoubleTap, Side::Bottom, {1, 1}, "Moves", "45"};
  step.PanelPosition = {1.5f, -0.25f};
  // Highlighted cells are checked against the board size as well.
  step.SlotsToHighlight = {{{1, 1}, true}, {{2, 1}, false}};
  step.ObjectsToHighlight = {"TargetPanel"};
  step.IsVisual = true;
  step.VisualCanvas = "CoreGame\\Tutorial\\Canvas";
  step.allowedInputCommand = InputCommandType::Sledgehammer;
  // The second step is left at its defaults, so both a full and an empty step make the trip.
  level.tutorialSteps = {step, TutorialStep{}};
  level.paperPlaneTargets = {{3, 2}};
  level.minimumRequiredLevelForEvents = 9;
  return level;
}

TEST(LevelLoaderTest, LevelSurvivesAJsonRoundTrip) {
  const FakeModels models;
  const LevelModel level = FullLevel(models);
  const std::string json = LevelLoader::LevelModelToJson(level);
  const LevelModel back = LevelLoader::ParseLevelModel(json, "round-trip", models);
  EXPECT_EQ(back, level);
  // Equality of address shows that the name was resolved through the provider.
  EXPECT_EQ(back.slots[5].items[0], &models.box);
  // Writing again must repeat the text exactly, including key order and number form.
  EXPECT_EQ(LevelLoader::LevelModelToJson(back), json);
  // Fields keep their declared order.
  const Json parsed = Json::parse(json);
  // Json is the ordered variant, which keeps the order of the text. The plain json type sorts its
  // keys, and the first one would then say nothing about what was written.
  EXPECT_EQ(parsed.begin().key(), "levelNumber");
}

TEST(LevelLoaderTest, AbsentFieldsKeepTheirDefaults) {
  const FakeModels models;
  // Three kinds of input leave defaults in place: a field that is absent, one whose value is null,
  // such as moves, and an unknown one, such as futureField, which is skipped without an error.
  const LevelModel level =
      LevelLoader::ParseLevelModel(R"({"boardSizeX": 2, "boardSizeY": 1, "slots": [{"coord": {"x": 1, "y": 0}}],
                                      "futureField": [1, 2, 3], "moves": null})",
                                   "small", models);
  // The text has no regions, yet the level still has the one it starts with.
  EXPECT_EQ(level.regions.size(), 1u);
  EXPECT_EQ(level.beadColors.size(), 6u);
  EXPECT_EQ(level.slots[0].outgoingGravityDirection, Side::Bottom);
  EXPECT_EQ(level.moves, 0);
}

// In a generation rule -1 is a legal value for total and layer and must be kept as it is, although
// negative values of moves or goal amounts are refused.
TEST(LevelLoaderTest, GenerationRulesMayUseTheModelsLayerAndADerivedTotal) {
  const FakeModels models;
  const LevelModel level = LevelLoader::ParseLevelModel(
      R"({"boardSizeX": 1, "boardSizeY": 1, "slots": [{"coord": {"x": 0, "y": 0}}],
          "itemsGenerationInfo": [{"itemType": 13, "total": -1, "layer": -1}, {"itemType": 7, "total": 0}]})",
      "rules", models);
  // Fatal on purpose: the lines below index both entries.
  ASSERT_EQ(level.itemsGenerationInfo.size(), 2u);
  EXPECT_EQ(level.itemsGenerationInfo[0].total, -1);
  EXPECT_EQ(level.itemsGenerationInfo[0].layer, -1);
  EXPECT_EQ(level.itemsGenerationInfo[1].layer, -1) << "absent: the model's layer";
}

// Every kind of bad input gives a LevelLoadError that names the file and the field.
TEST(LevelLoaderTest, BadInputNamesFileAndField) {
  struct Case {
    const char* what;
    // Changes a fresh copy of the valid base document, so the edit is the only thing wrong with
    // it.
    std::function<void(Json&)> edit;
    // The exact path expected from Field(), with indices counted from zero.
    const char* field;
    // A fragment that must occur in the message; the text around it is not fixed.
    const char* problem;
  };
  // The base board is 3x2 and stored row by row, so slots[2] is (2, 0) and slots[5] is (2, 1). Its
  // region lists six cells, which puts the one pushed off the board at slotsCoord[6]. The two
  // oversized numbers take different routes: 1e12 is a floating-point value and not accepted as a
  // whole number, while 4294967296 is an integer outside the range. As 2^32 it would turn into 0
  // if cut to 32 bits before the check.
  const std::vector<Case> cases = {
      {"unknown item type", [](Json& j) { j["slots"][0]["customItemData"] = Json::parse(R"([{"itemType": 93}])"); },
       "slots[0].customItemData[0].itemType", "unknown value 93"},
      {"unknown side", [](Json& j) { j["slots"][1]["incomingGravityDirection"] = -2; },
       "slots[1].incomingGravityDirection", "unknown value -2"},
      {"unknown side name", [](Json& j) { j["slots"][1]["outgoingGravityDirection"] = "Down"; },
       "slots[1].outgoingGravityDirection", "unknown value \"Down\""},
      {"unknown goal kind", [](Json& j) { j["targets"] = Json::parse(R"([{"type": 54, "amount": 1}])"); },
       "targets[0].type", "unknown value 54"},
      {"slot off the board", [](Json& j) { j["slots"][2]["coord"] = Json::parse(R"({"x": 3, "y": 0})"); },
       "slots[2].coord", "(3, 0) is outside the 3x2 board"},
      {"region slot off the board", [](Json& j) { j["regions"][0]["slotsCoord"].push_back(Json::parse(R"({"x": 0, "y": -1})")); },
       "regions[0].slotsCoord[6]", "outside"},
      {"book target off the board",
       [](Json& j) { j["regions"][0]["bookshelfData"] = Json::parse(R"([{"bookDatas": [{"targetCoord": {"x": 7, "y": 7}}]}])"); },
       "regions[0].bookshelfData[0].bookDatas[0].targetCoord", "outside"},
      {"ringing telephone off the board",
       [](Json& j) { j["regions"][0]["telephonesData"] = Json::parse(R"({"initialRingingTelephones": [{"x": 9, "y": 9}]})"); },
       "regions[0].telephonesData.initialRingingTelephones[0]", "outside"},
      {"negative moves", [](Json& j) { j["moves"] = -1; }, "moves", "negative value -1"},
      {"negative goal amount", [](Json& j) { j["targets"] = Json::parse(R"([{"type": 9, "amount": -4}])"); },
       "targets[0].amount", "negative"},
      {"negative surprise count",
       [](Json& j) { j["regions"][0]["surpriseBoxesItems"] = Json::parse(R"([{"items": [{"count": -2}]}])"); },
       "regions[0].surpriseBoxesItems[0].items[0].count", "negative"},
      {"negative board size", [](Json& j) { j["boardSizeY"] = -2; }, "boardSizeY", "negative"},
      {"generator layer below -1",
       [](Json& j) { j["generators"] = Json::parse(R"([{"generatorItems": [{"itemType": 1, "count": 1, "layer": -2}]}])"); },
       "generators[0].generatorItems[0].layer", "below -1"},
      {"unknown model", [](Json& j) { j["slots"][0]["items"] = Json::parse(R"(["GoldBead"])"); },
       "slots[0].items[0]", "unknown item model \"GoldBead\""},
      {"empty model entry", [](Json& j) { j["slots"][0]["tiles"] = Json::parse("[null]"); }, "slots[0].tiles[0]",
       "empty entry"},
      {"text for a number", [](Json& j) { j["moves"] = "twenty"; }, "moves", "expected a number"},
      {"fraction for a whole number", [](Json& j) { j["levelNumber"] = 2.5; }, "levelNumber", "whole number"},
      {"number too large", [](Json& j) { j["baseReward"] = 1e12; }, "baseReward", "whole number"},
      {"integer too large", [](Json& j) { j["baseReward"] = 4294967296LL; }, "baseReward", "out of range"},
      {"object for a list", [](Json& j) { j["slots"] = Json::object(); }, "slots", "expected a list"},
      {"two records of one cell", [](Json& j) { j["slots"][1]["coord"] = j["slots"][0]["coord"]; }, "slots[1].coord",
       "a second record of cell (0, 0)"},
      {"wall missing from walls",
       [](Json& j) {
         j["walls"] = Json::parse(R"([{"id": 6, "type": 1}])");
         // The first attachment is of another type and passes, so the error points at the second.
         // Walls are matched by id: the list holds only 6, not 5.
         j["slots"][4]["attachments"] = Json::parse(R"([{"id": 2, "type": 3}, {"id": 5, "type": 1}])");
       },
       "slots[4].attachments[1].id", "wall 5 is not in walls"},
      {"generator attachment without its generator",
       [](Json& j) {
         // The generator belongs to (0, 0), but the attachment sits on slots[2], which is (2, 0).
         // Generators are matched by cell, so one elsewhere does not count.
         j["generators"] = Json::parse(R"([{"type": 4, "coord": {"x": 0, "y": 0}}])");
         j["slots"][2]["attachments"] = Json::parse(R"([{"type": 4}])");
       },
       "slots[2].attachments[0].type", "no generator in generators for cell (2, 0)"},
      {"pail without its record", [](Json& j) { j["slots"][0]["items"] = Json::parse(R"(["PailOfWater"])"); },
       "slots[0].items", "the pail of water on cell (0, 0) has no record in pailOfWatersData"},
      {"wool without its record", [](Json& j) { j["slots"][1]["items"] = Json::parse(R"(["Wool"])"); },
       "slots[1].items", "the wool on cell (1, 0) has no record in woolsData"},
      {"water on a cell the board lacks",
       [](Json& j) {
         // Removes cell (2, 1). The coordinate is still within 3x2, so the bounds check passes and
         // only the check against existing cells can refuse it.
         j["slots"].erase(5);
         j["slots"][0]["items"] = Json::parse(R"(["PailOfWater"])");
         // Cell (1, 0) exists and (2, 1) does not, so the second water cell is the one named.
         j["regions"][0]["pailOfWatersData"] = Json::parse(
             R"([{"pailCoord": {"x": 0, "y": 0}, "waterCoords": [{"x": 1, "y": 0}, {"x": 2, "y": 1}]}])");
       },
       "regions[0].pailOfWatersData[0].waterCoords[1]", "cell (2, 1) is not on the board"},
      {"wool path over a cell the board lacks",
       [](Json& j) {
         j["slots"].erase(5);
         j["slots"][0]["items"] = Json::parse(R"(["Wool"])");
         // The basket stands on an existing cell, which leaves the path as the only offender.
         j["regions"][0]["woolsData"] = Json::parse(
             R"([{"coord": {"x": 0, "y": 0}, "basketCoord": {"x": 2, "y": 0}, "pathCoords": [{"x": 2, "y": 1}]}])");
       },
       "regions[0].woolsData[0].pathCoords[0]", "cell (2, 1) is not on the board"},
      {"wool basket on a cell the board lacks",
       [](Json& j) {
         // No Wool piece is placed in this case, so the record's cells must be checked even
         // without one.
         j["slots"].erase(5);
         j["regions"][0]["woolsData"] = Json::parse(
             R"([{"coord": {"x": 0, "y": 0}, "basketCoord": {"x": 2, "y": 1}, "pathCoords": [{"x": 1, "y": 0}]}])");
       },
       "regions[0].woolsData[0].basketCoord", "cell (2, 1) is not on the board"},
      {"attachment of no known kind", [](Json& j) { j["slots"][0]["attachments"] = Json::parse(R"([{"type": 0}])"); },
       "slots[0].attachments[0].type", "not a wall, portal or generator"},
      // Every number the board turns into cells, pieces or repeats is bounded.
      {"board too wide to allocate", [](Json& j) { j["boardSizeX"] = 46341; }, "boardSizeX",
       "value 46341 over the 32 cells a side of the board may have"},
      {"board too tall to play", [](Json& j) { j["boardSizeY"] = 300; }, "boardSizeY", "over the 32 cells"},
      {"moves past the bound", [](Json& j) { j["moves"] = 10000; }, "moves", "over the 9999 a level may count"},
      {"goal amount past the bound", [](Json& j) { j["targets"] = Json::parse(R"([{"type": 9, "amount": 2000000000}])"); },
       "targets[0].amount", "over the 9999"},
      {"generator count past the bound",
       [](Json& j) { j["generators"] = Json::parse(R"([{"generatorItems": [{"itemType": 1, "count": 1000000}]}])"); },
       "generators[0].generatorItems[0].count", "over the 9999"},
      {"surprise count past the bound",
       [](Json& j) { j["regions"][0]["surpriseBoxesItems"] = Json::parse(R"([{"items": [{"count": 123456}]}])"); },
       "regions[0].surpriseBoxesItems[0].items[0].count", "over the 9999"},
      {"butterflies past the bound",
       [](Json& j) {
         // The first count is within the bound, so the path has to point at the second.
         j["regions"][0]["gramaphonesData"] = Json::parse(R"([{"coord": {"x": 0, "y": 0}, "numbersOfButterflies": [2, 99999]}])");
       },
       "regions[0].gramaphonesData[0].numbersOfButterflies[1]", "over the 9999"},
      {"layer past the bound", [](Json& j) { j["slots"][0]["customItemData"] = Json::parse(R"([{"layer": 100}])"); },
       "slots[0].customItemData[0].layer", "value 100 over the 99 layers a piece may have"},
  };

  // The smallest document the edits need: the slots and the region's cell list are filled by the
  // loop below, so that edits can address them by index.
  Json base = Json::parse(R"({"levelNumber": 3, "moves": 10, "boardSizeX": 3, "boardSizeY": 2, "slots": [], "regions": [{"slotsCoord": []}]})");
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      // Both lists are filled in the same order, so an index means the same cell in either.
      base["slots"].push_back(Json{{"coord", {{"x", x}, {"y", y}}}});
      base["regions"][0]["slotsCoord"].push_back(Json{{"x", x}, {"y", y}});
    }
  const FakeModels models;
  // If the base itself were refused, the cases below would raise errors that have nothing to do
  // with their edits, so the test stops here.
  ASSERT_NO_THROW(LevelLoader::ParseLevelModel(base.dump(), "Level3.json", models));
  // The accepted counterpart of the two attachment cases: the wall's id 5 is listed, and the
  // generator's cell (2, 0) is that of slots[2]. It shows that those cases fail for the absent
  // entry and not for having attachments.
  Json attached = base;
  attached["walls"] = Json::parse(R"([{"id": 5, "type": 1}])");
  attached["generators"] = Json::parse(R"([{"type": 4, "coord": {"x": 2, "y": 0}}])");
  attached["slots"][2]["attachments"] = Json::parse(R"([{"type": 4}, {"id": 5, "type": 1}])");
  EXPECT_NO_THROW(LevelLoader::ParseLevelModel(attached.dump(), "Level3.json", models)) << "listed wall and generator";

  for (const Case& c : cases) {
    // A new copy per case, so that edits do not add up.
    Json bad = base;
    c.edit(bad);
    try {
      LevelLoader::ParseLevelModel(bad.dump(), "Level3.json", models);
      // Does not end the test, so one accepted case does not hide the others.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const LevelLoadError& e) {
      // The source is the name passed to the parser, not a path looked up on disk.
      EXPECT_EQ(e.Source(), "Level3.json") << c.what;
      EXPECT_EQ(e.Field(), c.field) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("Level3.json"), std::string::npos) << c.what;
    }
  }
}

TEST(LevelLoaderTest, TextThatIsNotALevel) {
  const FakeModels models;
  // In turn: text cut short, nothing at all, a list, a bare number and bytes that are not valid
  // UTF-8. The list and the number are valid JSON, but a level must be an object.
  for (const char* text : {"{ \"levelNumber\": ", "", "[1, 2]", "42", "\xff\xfe"}) {
    try {
      LevelLoader::ParseLevelModel(text, "broken.json", models);
      ADD_FAILURE() << "accepted " << text;
    } catch (const LevelLoadError& e) {
      EXPECT_EQ(e.Source(), "broken.json");
      // The text as a whole is at fault, so there is no field to name.
      EXPECT_TRUE(e.Field().empty());
    }
  }
}

TEST(LevelLoaderTest, DeeplyNestedTextIsRefusedBeforeItCanOverflowTheStack) {
  const FakeModels models;
  // The brackets are balanced, so only the depth is unusual. At about 100 KB the text is also far
  // below the size limit for a level.
  const std::string deep = "{\"slots\": " + std::string(50'000, '[') + std::string(50'000, ']') + "}";
  try {
    LevelLoader::ParseLevelModel(deep, "Deep.json", models);
    ADD_FAILURE() << "a 100 KB nest of arrays was accepted";
  } catch (const LevelLoadError& e) {
    EXPECT_EQ(e.Source(), "Deep.json");
    // Checking the message matters: a refusal because the slots do not hold objects would come
    // only after the deep text had been parsed.
    EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos) << e.what();
  }
}

TEST(LevelLoaderTest, LoadsByResourcePathFromTheAssetsFolder) {
  const FakeModels models;
  testing::TempDir root;
  // The cohort name contains a space, which has to pass through path building and loading
  // unchanged.
  std::filesystem::create_directories(root.Path() / "CoreGame" / "Levels" / "Cohort B");
  LevelModel level;
  level.levelNumber = 4;
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is loaded.
  std::ofstream(root.Path() / "CoreGame" / "Levels" / "Cohort B" / "Level4.json") << LevelLoader::LevelModelToJson(level);
  // A file far bigger than any level is refused before it is read into memory.
  std::ofstream(root.Path() / "CoreGame" / "Levels" / "Cohort B" / "Level6.json")
      << "{\"backgroundPicture\": \"" << std::string(9 * 1024 * 1024, 'x') << "\"}";

  const std::string path = LevelLoader::LevelResourcePath("Cohort B", 4);
  // Resource paths use backslashes and carry no extension; the loader turns this one into
  // Level4.json below the root.
  EXPECT_EQ(path, "CoreGame\\Levels\\Cohort B\\Level4");
  EXPECT_EQ(LevelLoader::LoadLevelModel(path, models, root.Path()), level);
  // Forward slashes name the same file.
  EXPECT_EQ(LevelLoader::LoadLevelModel("CoreGame/Levels/Cohort B/Level4", models, root.Path()), level);

  EXPECT_EQ(LevelLoader::MedalRaceLevelResourcePath("Default", 2), "CoreGame\\MedalRaceLevels\\Default\\Level2");
  EXPECT_EQ(LevelLoader::CatLevelResourcePath(3, 5), "CoreGame\\CatLevels\\Pack3\\Level5");
  // A cohort must be a single folder name. ".." and a name with a separator are refused while the
  // path is being built, before a file is looked for.
  EXPECT_THROW(LevelLoader::LevelResourcePath("..", 1), std::invalid_argument);
  EXPECT_THROW(LevelLoader::LevelResourcePath("a\\b", 1), std::invalid_argument);

  struct Case {
    const char* resourcePath;
    const char* problem;
  };
  // The paths that climb with "..", start at the root or contain a colon are refused for their
  // form, so they need no file. Level6 does exist: its 9 * 1024 * 1024 = 9437184 filler letters
  // alone exceed the limit of 8388608 bytes.
  const std::vector<Case> bad = {
      {"CoreGame\\Levels\\Cohort B\\Level5", "file not found"},
      {"CoreGame\\Levels\\Cohort B\\Level6", "bytes, over the 8388608 bytes a level may take"},
      {"CoreGame\\Levels\\..\\..\\secrets", "leaves the assets folder"},
      {"/etc/passwd", "is absolute"},
      {"", "empty resource path"},
      {"C:\\Levels\\Level1", "forbidden character"},
  };
  for (const Case& c : bad) {
    try {
      LevelLoader::LoadLevelModel(c.resourcePath, models, root.Path());
      ADD_FAILURE() << "loaded " << c.resourcePath;
    } catch (const LevelLoadError& e) {
      // Only the message tells these refusals apart here, as they share one exception type.
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
}

TEST(LevelLoaderTest, CacheHandsOutCopiesAndReadsAChangedFileAgain) {
  const FakeModels models;
  testing::TempDir root;
  std::filesystem::create_directories(root.Path() / "CoreGame" / "Levels" / "Default");
  const auto file = root.Path() / "CoreGame" / "Levels" / "Default" / "Level2.json";
  LevelModel level;
  level.levelNumber = 2;
  level.moves = 25;
  std::ofstream(file) << LevelLoader::LevelModelToJson(level);
  const std::string path = LevelLoader::LevelResourcePath("Default", 2);

  LevelCache cache(models, root.Path());
  // Held by value, so changing it below must not reach the cache.
  LevelModel first = cache.Load(path);
  EXPECT_EQ(first, level);
  first.moves = 1;  // a game changes its copy, never the kept level
  EXPECT_EQ(cache.Load(path), level);
  // Two loads but a single parse: the second was served from the kept level.
  EXPECT_EQ(cache.ParseCount(), 1u);

  level.moves = 1250;  // a longer file, so the change shows even within the clock's resolution
  // Opening the file again replaces its old content. 1250 stays below the 9999 moves a level may
  // count, so only the cache is being tested.
  std::ofstream(file) << LevelLoader::LevelModelToJson(level);
  EXPECT_EQ(cache.Load(path), level);
  EXPECT_EQ(cache.ParseCount(), 2u);

  std::ofstream(file) << "{\"moves\": \"many\"";  // broken: refused, and nothing stale handed out
  // Loaded twice because the first failure must not bring the earlier level back, nor be
  // remembered as a success.
  EXPECT_THROW(cache.Load(path), LevelLoadError);
  EXPECT_THROW(cache.Load(path), LevelLoadError);
  std::filesystem::remove(file);
  // A deleted file counts as a change too: the cache has to look at the disk before it answers.
  EXPECT_THROW(cache.Load(path), LevelLoadError);
  // The cache applies the same path rules as a direct load.
  EXPECT_THROW(cache.Load("CoreGame\\Levels\\..\\..\\secrets"), LevelLoadError);
}

TEST(LevelLoaderTest, AssetsRootComesFromTheEnvironment) {
  const char* saved = std::getenv("TILVANE_ASSETS_DIR");
  // Copied before setenv runs, since the text getenv points to may change with the environment.
  // Afterwards the pointer serves only to tell whether the variable was set.
  const std::string kept = saved ? saved : "";
  setenv("TILVANE_ASSETS_DIR", "/tmp/some-assets", 1);
  EXPECT_EQ(AssetPaths::AssetsRoot(), std::filesystem::path("/tmp/some-assets"));
  unsetenv("TILVANE_ASSETS_DIR");
  // Without the variable, the folder fixed at compile time is used.
  EXPECT_EQ(AssetPaths::AssetsRoot(), std::filesystem::path(TILVANE_DEFAULT_ASSETS_DIR));
  // The environment belongs to the whole process, so the old value is put back for later tests. If
  // there was none, the variable simply stays unset.
  if (saved) setenv("TILVANE_ASSETS_DIR", kept.c_str(), 1);
}

TEST(LevelLoaderTest, LevelIndexRoundTripAndBadInput) {
  LevelDataContainer index;
  // In the second cohort the first and last texts differ, so swapping the two on writing or
  // reading would show.
  index.levelCohortData = {{"Default", true, "Default"}, {"B", false, "FolderB"}};
  index.levelData = {{1, {{"Default", LevelDifficulty::Hard, {{TargetItem::Box, 5, 0}}, 1, 3, true}}}};
  const LevelDataContainer back = LevelLoader::ParseLevelDataContainer(LevelLoader::LevelDataContainerToJson(index), "index");
  EXPECT_EQ(back, index);
  try {
    // Only the difficulty is wrong: 3 is not a known value, and the path has to lead through both
    // lists down to it.
    LevelLoader::ParseLevelDataContainer(R"({"levelData": [{"levelNumber": 1, "versions": [{"difficulty": 3}]}]})",
                                         "index.json");
    ADD_FAILURE();
  } catch (const LevelLoadError& e) {
    EXPECT_EQ(e.Field(), "levelData[0].versions[0].difficulty");
  }
}

}  // namespace
}  // namespace tilvane::board
