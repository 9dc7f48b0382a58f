/*
 * Turns level files and the level index into models and back, and refuses a level whose parts do
 * not fit together. The record blocks pair each JSON key with a member and, where needed, a range
 * check. ParseLevelModel reads the board size, then the whole level, then checks what no single
 * field can show, such as a piece that lacks its record. LoadLevelModel adds path resolution and a
 * size limit before that, and LevelCache keeps parsed levels until the file's time or size
 * changes.
 */
#include "board/model/data/LevelLoader.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "board/model/data/EditorLevelLayoutFields.h"
#include "board/model/data/JsonFields.h"

namespace tilvane::board {
namespace jsonio {

// The quoted keys belong to the file format while the members are free to be renamed; a changed
// key would no longer match the levels already written.
TILVANE_JSON_RECORD(CustomItemData) {
  f("itemType", r.itemType);
  f("direction", r.direction);
  f("layer", r.layer, Check::LayerOrModel);
}

TILVANE_JSON_RECORD(SlotAttachmentModel) {
  f("id", r.id);
  f("type", r.type);
  f("placementSide", r.placementSide);
  f("coord", r.coord, Check::InGridOrUnset);
  f("layer", r.layer, Check::LayerOrModel);
}

TILVANE_JSON_RECORD(WallAttachmentModel) {
  // The fields shared by all attachments are visited on the same record, so they sit in the wall's
  // own JSON object and not in a nested one.
  VisitSlotAttachmentModel(f, r);
  f("slot1Coord", r.slot1Coord, Check::NearGrid);
  f("slot1Side", r.slot1Side);
  f("slot2Coord", r.slot2Coord, Check::NearGrid);
  f("slot2Side", r.slot2Side);
  f("isStatic", r.isStatic);
}

TILVANE_JSON_RECORD(GeneratorItem) {
  f("itemType", r.itemType);
  f("count", r.count, Check::Count);
  f("layer", r.layer, Check::LayerOrModel);
}

TILVANE_JSON_RECORD(GeneratorAttachmentModel) {
  // As with walls, the shared attachment fields lie flat beside the generator's own.
  // ParseLevelModel later matches a generator to its slot by the coord read here.
  VisitSlotAttachmentModel(f, r);
  f("generatorItems", r.generatorItems);
  f("initialItems", r.initialItems);
  f("itemsToIgnoreImplicitItemGeneration", r.itemsToIgnoreImplicitItemGeneration);
  f("hasVisual", r.hasVisual);
  f("visualType", r.visualType);
}

TILVANE_JSON_RECORD(SlotModel) {
  f("coord", r.coord, Check::InGrid);
  f("tiles", r.tiles);
  f("items", r.items);
  f("customItemData", r.customItemData);
  f("attachments", r.attachments);
  f("incomingGravityDirection", r.incomingGravityDirection);
  f("outgoingGravityDirection", r.outgoingGravityDirection);
  f("landingType", r.landingType);
}

// Used by levels, by regions and by the level index, so a change to these fields alters both file
// formats.
TILVANE_JSON_RECORD(TargetData) {
  f("type", r.type);
  f("amount", r.amount, Check::Count);
  f("implicitAmount", r.implicitAmount, Check::Count);
}

TILVANE_JSON_RECORD(ItemGenerationInfo) {
  f("itemType", r.itemType);
  f("initial", r.initial, Check::Count);
  f("maximumConcurrent", r.maximumConcurrent, Check::Count);
  f("total", r.total);  // 0 or less: derived from the board
  f("generationWeight", r.generationWeight, Check::Count);
  f("layer", r.layer, Check::LayerOrModel);
}

TILVANE_JSON_RECORD(SurpriseBoxItem) {
  f("itemType", r.itemType);
  f("tileType", r.tileType);
  f("layer", r.layer, Check::LayerOrModel);
  f("count", r.count, Check::Count);
}

// Each list is wrapped in an object with the single key items, so the region's surpriseBoxesItems
// is an array of such objects and not an array of arrays.
TILVANE_JSON_RECORD(SurpriseBoxItems) { f("items", r.items); }

TILVANE_JSON_RECORD(HotdogMaker) {
  f("mainCoord", r.mainCoord, Check::InGrid);
  // The check given with a list is meant for its elements: every spawn cell has to pass it, not
  // only the first.
  f("spawnCoords", r.spawnCoords, Check::InGrid);
  f("iterations", r.iterations, Check::Count);
}

TILVANE_JSON_RECORD(GramaphoneData) {
  f("coord", r.coord, Check::InGrid);
  // An empty list gets through this record, as there is no element to check; ParseLevelModel
  // refuses it afterwards.
  f("numbersOfButterflies", r.numbersOfButterflies, Check::Count);
}

TILVANE_JSON_RECORD(RingingTelephonesData) {
  f("min", r.min, Check::Count);
  f("max", r.max, Check::Count);
  f("ringing", r.ringing, Check::Count);
}

TILVANE_JSON_RECORD(TelephonesData) {
  f("ringingTelephones", r.ringingTelephones);
  f("initialRingingTelephones", r.initialRingingTelephones, Check::InGrid);
}

TILVANE_JSON_RECORD(WoolData) {
  // InGrid knows only the board's size. That the basket and path cells really have slots is
  // checked once all slots have been read.
  f("coord", r.coord, Check::InGrid);
  f("basketCoord", r.basketCoord, Check::InGrid);
  f("pathCoords", r.pathCoords, Check::InGrid);
}

TILVANE_JSON_RECORD(MagicHatData) {
  f("coord", r.coord, Check::InGrid);
  f("requiredItemType", r.requiredItemType);
  f("requiredAmount", r.requiredAmount, Check::Count);
  f("priority", r.priority);
}

TILVANE_JSON_RECORD(PailOfWaterData) {
  f("pailCoord", r.pailCoord, Check::InGrid);
  f("waterCoords", r.waterCoords, Check::InGrid);
}

TILVANE_JSON_RECORD(LollipopsData) {
  f("coord", r.coord, Check::InGrid);
  f("colors", r.colors);
}

TILVANE_JSON_RECORD(VacuumCleanerDestination) {
  f("coord", r.coord, Check::InGrid);
  f("fillAmount", r.fillAmount, Check::Count);
}

TILVANE_JSON_RECORD(VacuumCleanerData) {
  f("coord", r.coord, Check::InGrid);
  f("color", r.color);
  f("destinations", r.destinations);
}

TILVANE_JSON_RECORD(LampChunkData) {
  // The count and the list of lamps are separate fields and can disagree; ParseLevelModel compares
  // them after the read.
  f("lampsCount", r.lampsCount, Check::Count);
  f("chunkIdentifierColor", r.chunkIdentifierColor);
  f("sortDirectrion", r.sortDirectrion);
  f("lamps", r.lamps);
  f("slots", r.slots, Check::InGrid);
}

TILVANE_JSON_RECORD(CrownBoxData) {
  f("coord", r.coord, Check::InGrid);
  f("spawnCoords", r.spawnCoords, Check::InGrid);
  f("color", r.color);
}

TILVANE_JSON_RECORD(BookData) {
  // Unlike the shelf's own coord, a book's target may be left unset.
  f("targetCoord", r.targetCoord, Check::InGridOrUnset);
  f("color", r.color);
}

TILVANE_JSON_RECORD(BookshelfData) {
  f("coord", r.coord, Check::InGrid);
  f("bookDatas", r.bookDatas);
}

TILVANE_JSON_RECORD(BlanketStitchesData) {
  f("side", r.side);
  f("layer", r.layer, Check::LayerOrModel);
}

TILVANE_JSON_RECORD(BlanketData) {
  f("coord", r.coord, Check::InGrid);
  f("stitchesData", r.stitchesData);
}

TILVANE_JSON_RECORD(Region) {
  // Only the lower limit can be tested here, since the upper one depends on how many regions the
  // level has. ParseLevelModel completes the check.
  f("index", r.index, Check::NonNegative);
  f("slotsCoord", r.slotsCoord, Check::InGrid);
  f("targets", r.targets);
  f("surpriseBoxesItems", r.surpriseBoxesItems);
  f("hotdogMakers", r.hotdogMakers);
  f("gramaphonesData", r.gramaphonesData);
  f("telephonesData", r.telephonesData);
  f("woolsData", r.woolsData);
  f("magicHatData", r.magicHatData);
  f("pailOfWatersData", r.pailOfWatersData);
  f("lollipopsData", r.lollipopsData);
  f("vacuumCleanersData", r.vacuumCleanersData);
  f("lampChunks", r.lampChunks);
  f("crownBoxData", r.crownBoxData);
  f("bookshelfData", r.bookshelfData);
  f("blanketData", r.blanketData);
  f("itemsGenerationInfo", r.itemsGenerationInfo);
}

// The tutorial records mostly use capitalised keys. JSON keys are case-sensitive, so Coord here
// and coord elsewhere are not interchangeable.
TILVANE_JSON_RECORD(TutorialSlotData) {
  f("Coord", r.Coord, Check::InGrid);
  f("IsActive", r.IsActive);
}

TILVANE_JSON_RECORD(TutorialHandData) {
  f("HasHand", r.HasHand);
  f("HasArrow", r.HasArrow);
  f("Type", r.Type);
  f("Direction", r.Direction);
  f("Coord", r.Coord, Check::InGrid);
  f("ObjectToPointAt", r.ObjectToPointAt);
  f("PointerAngle", r.PointerAngle);
}

TILVANE_JSON_RECORD(TutorialStep) {
  f("Description", r.Description);
  f("localizedDescriptionId", r.localizedDescriptionId);
  f("IsInteractable", r.IsInteractable);
  f("HandData", r.HandData);
  f("PanelPosition", r.PanelPosition);
  f("SlotsToHighlight", r.SlotsToHighlight);
  f("ObjectsToHighlight", r.ObjectsToHighlight);
  f("IsVisual", r.IsVisual);
  f("VisualCanvas", r.VisualCanvas);
  f("allowedInputCommand", r.allowedInputCommand);
}

TILVANE_JSON_RECORD(LevelModel) {
  // This key and the next differ only in the case of their first letter, yet they are two fields
  // with two members, and both must be kept for a level to load and save without loss.
  f("levelNumber", r.levelNumber, Check::NonNegative);
  f("LevelNumber", r.LevelNumber, Check::NonNegative);
  f("moves", r.moves, Check::Count);
  f("baseReward", r.baseReward, Check::NonNegative);
  f("difficulty", r.difficulty);
  f("backgroundPicture", r.backgroundPicture);
  // The two size fields are read twice: alone at first, to set the grid that coordinates are
  // checked against, and again here with the whole level.
  f("boardSizeX", r.boardSizeX, Check::BoardSide);
  f("boardSizeY", r.boardSizeY, Check::BoardSide);
  f("slots", r.slots);
  f("regions", r.regions);
  f("hasFullBoardGravity", r.hasFullBoardGravity);
  f("generators", r.generators);
  f("walls", r.walls);
  f("targets", r.targets);
  f("nonRegionSpecificTargets", r.nonRegionSpecificTargets);
  f("itemsGenerationInfo", r.itemsGenerationInfo);
  f("beadColors", r.beadColors);
  f("hasTutorial", r.hasTutorial);
  f("tutorialSteps", r.tutorialSteps);
  f("paperPlaneTargets", r.paperPlaneTargets, Check::InGrid);
  f("minimumRequiredLevelForEvents", r.minimumRequiredLevelForEvents, Check::NonNegative);
  // The layout fields of the authoring tool are visited with the same visitor as the level's own,
  // so they travel with the level when it is read and written.
  editor::VisitEditorLevelLayout(f, r.editorLayout);
}

TILVANE_JSON_RECORD(ModelCohortData) {
  f("cohort", r.cohort);
  f("useInDefaultCohort", r.useInDefaultCohort);
  f("folderName", r.folderName);
}

TILVANE_JSON_RECORD(LevelModelData) {
  f("cohort", r.cohort);
  f("difficulty", r.difficulty);
  f("targets", r.targets);
  f("number", r.number, Check::NonNegative);
  f("minimumRequiredLevelForEvents", r.minimumRequiredLevelForEvents, Check::NonNegative);
  f("hasTutorial", r.hasTutorial);
}

// Groups the versions of one level number, which GetLevelVersions finds by that number; of two
// groups with the same number it would return the first.
TILVANE_JSON_RECORD(LevelModelVersions) {
  f("levelNumber", r.levelNumber, Check::NonNegative);
  f("versions", r.versions);
}

TILVANE_JSON_RECORD(LevelDataContainer) {
  f("levelCohortData", r.levelCohortData);
  f("levelData", r.levelData);
}

}  // namespace jsonio

namespace {

// Accepts a name only if it stays a single path component. Dots are refused only as the whole
// name, so "set..2" passes while ".." and "a/b" do not; the colon is refused because it can
// introduce a drive on Windows.
bool IsSafeFolderName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
  return true;
}

// Throws std::invalid_argument and not LevelLoadError, because at this point there is only a name
// and no level file yet. Callers of the two path builders that take a folder name must expect that
// type.
std::string FolderOrThrow(std::string_view folderName) {
  if (!IsSafeFolderName(folderName))
    throw std::invalid_argument("folderName: \"" + std::string(folderName) + "\" is not a level folder name");
  return std::string(folderName);
}

using LevelReader = jsonio::Reader<LevelLoadError>;

// Whether a region holds a record of `Member` whose `Coord` is the cell.
template <auto Member, auto Coord>
bool HasRecordAt(const LevelModel& level, Int2 coord) {
  // The record list and its coordinate member are template arguments, so each pair gives a plain
  // function that fits the pointer in RecordedPiece. A record in any region counts, whichever
  // region the cell belongs to.
  return std::any_of(level.regions.begin(), level.regions.end(), [coord](const Region& region) {
    const auto& records = region.*Member;
    return std::any_of(records.begin(), records.end(), [coord](const auto& r) { return r.*Coord == coord; });
  });
}

// A piece that plays by the region record of its cell, as the level's error names it.
struct RecordedPiece {
  ItemType type;
  const char* name;
  const char* records;  // the region field that holds its records
  // Given the level and the piece's cell, tells whether the record exists.
  bool (*hasRecord)(const LevelModel&, Int2);
};

// ParseLevelModel walks this table for every slot, so a new kind of piece that needs a record is
// covered by adding a row. The third column has to match the JSON key, as the error message sends
// the level's author to that field.
constexpr RecordedPiece kRecordedPieces[] = {
    {ItemType::CrownBox, "crown box", "crownBoxData", &HasRecordAt<&Region::crownBoxData, &CrownBoxData::coord>},
    {ItemType::Bookshelf, "bookshelf", "bookshelfData", &HasRecordAt<&Region::bookshelfData, &BookshelfData::coord>},
    {ItemType::MagicHat, "magic hat", "magicHatData", &HasRecordAt<&Region::magicHatData, &MagicHatData::coord>},
    {ItemType::PailOfWater, "pail of water", "pailOfWatersData",
     &HasRecordAt<&Region::pailOfWatersData, &PailOfWaterData::pailCoord>},
    {ItemType::Wool, "wool", "woolsData", &HasRecordAt<&Region::woolsData, &WoolData::coord>},
    {ItemType::HotdogMaker, "hotdog maker", "hotdogMakers", &HasRecordAt<&Region::hotdogMakers, &HotdogMaker::mainCoord>},
};

// The file of a level resource path; a path that leaves the assets folder is the level's error.
std::filesystem::path LevelFile(std::string_view resourcePath, const std::filesystem::path& assetsRoot) {
  try {
    return AssetPaths::ResolveResourcePath(assetsRoot, resourcePath);
  } catch (const std::invalid_argument& e) {
    // Rethrown as LevelLoadError so that callers meet one error type for a bad path and a bad
    // file. The field is empty because the path itself is at fault, not a value inside the level.
    throw LevelLoadError(std::string(resourcePath), "", e.what());
  }
}

}  // namespace

// Folder "Main" and level 12 give CoreGame\Levels\Main\Level12: the number is not padded and no
// file extension is added.
std::string LevelLoader::LevelResourcePath(std::string_view folderName, std::int32_t levelNumber) {
  return "CoreGame\\Levels\\" + FolderOrThrow(folderName) + "\\Level" + std::to_string(levelNumber);
}

std::string LevelLoader::MedalRaceLevelResourcePath(std::string_view folderName, std::int32_t levelNumber) {
  return "CoreGame\\MedalRaceLevels\\" + FolderOrThrow(folderName) + "\\Level" + std::to_string(levelNumber);
}

// Built from numbers alone, so no folder name has to be checked and nothing is thrown for one.
std::string LevelLoader::CatLevelResourcePath(std::int32_t packNumber, std::int32_t stepNumber) {
  return "CoreGame\\CatLevels\\Pack" + std::to_string(packNumber) + "\\Level" + std::to_string(stepNumber);
}

// Works in a fixed order: board size, full read, then the checks across records. The first problem
// ends the parse, so a level is returned only when every check has passed. sourceName serves only
// to name the level in messages.
LevelModel LevelLoader::ParseLevelModel(std::string_view text, const std::string& sourceName,
                                        const IEntityModelProvider& models) {
  LevelReader reader(sourceName, &models);
  const jsonio::Json root = reader.Parse(text);
  // Tested before any key is looked up, since an array or a bare number has no fields to read.
  if (!root.is_object()) reader.Fail("a level must be a JSON object");

  // The board size comes first: every coordinate of the level is checked against it.
  LevelModel level;
  {
    // A small object with just the two size keys is read first, so this pass meets no coordinate
    // while the grid is still unknown.
    jsonio::Json size = jsonio::Json::object();
    // A missing key is skipped because the const operator[] of the JSON library requires the key
    // to exist; the size then keeps its default in sized.
    for (const char* key : {"boardSizeX", "boardSizeY"})
      if (root.contains(key)) size[key] = root[key];
    LevelModel sized;
    reader.ReadRoot(size, sized);
    reader.SetGrid(sized.boardSizeX, sized.boardSizeY);
  }
  reader.ReadRoot(root, level);

  // Region changes look the next region up by its index.
  std::vector<bool> indexTaken(level.regions.size(), false);
  // Every index within range and none repeated means that 0 to size - 1 all occur, in whatever
  // order. Three regions numbered 0, 2, 1 pass; 0, 1, 1 fails at regions[2].index. Without regions
  // the loop does not run, so size() - 1 is never computed for an empty list.
  for (std::size_t i = 0; i < level.regions.size(); ++i) {
    const std::int32_t index = level.regions[i].index;
    // The order of the tests matters: negative first, then too large, and only then the lookup in
    // indexTaken, which needs a valid subscript.
    if (index < 0 || static_cast<std::size_t>(index) >= level.regions.size() ||
        indexTaken[static_cast<std::size_t>(index)])
      reader.FailAt("regions[" + std::to_string(i) + "].index",
                    "region indices must be 0 to " + std::to_string(level.regions.size() - 1) + ", each once");
    // Relies on FailAt not returning, as the index is used as a subscript without a further test.
    indexTaken[static_cast<std::size_t>(index)] = true;
  }
  // Crown boxes, bookshelves and hotdog makers throw by their records, magic hats and lamps light by theirs, and
  // gramophones count by theirs: a piece without its record, or a record with nothing to count or light, would
  // reach play half-read.
  const auto holds = [&level](Int2 coord, ItemType type) {
    // A cell without a slot yields null and counts as not holding the piece. Null entries among
    // the items are skipped as well.
    const SlotModel* slot = level.GetSlot(coord);
    return slot && std::any_of(slot->items.begin(), slot->items.end(),
                               [type](const ItemModel* model) { return model && model->itemType == type; });
  };
  for (std::size_t i = 0; i < level.regions.size(); ++i) {
    const Region& region = level.regions[i];
    // The start of the field path in messages, which grows step by step into something like
    // regions[0].lollipopsData[2].colors[1].
    const std::string at = "regions[" + std::to_string(i) + "].";
    for (std::size_t j = 0; j < region.lollipopsData.size(); ++j) {
      const LollipopsData& data = region.lollipopsData[j];
      const std::string record = at + "lollipopsData[" + std::to_string(j) + "].";
      // The coordinate was already checked against the grid, but a cell within the grid may still
      // hold some other piece or none.
      if (!holds(data.coord, ItemType::Lollipops))
        reader.FailAt(record + "coord", "no lollipops piece on cell " + data.coord.ToString());
      for (std::size_t k = 0; k < data.colors.size(); ++k) {
        // Compared as a number, so that 0, the value for no colour, is refused along with
        // everything above 6.
        const auto color = static_cast<std::int32_t>(data.colors[k]);
        if (color < 1 || color > 6)
          reader.FailAt(record + "colors[" + std::to_string(k) + "]", "a lollipop's colour is 1 to 6");
      }
    }
    for (std::size_t j = 0; j < region.lampChunks.size(); ++j) {
      const LampChunkData& chunk = region.lampChunks[j];
      const std::string record = at + "lampChunks[" + std::to_string(j) + "].";
      // Too few colours is an error, too many is not: a count of 4 with 3 colours fails, with 5 it
      // passes. The surplus colours still go through the range check below.
      if (chunk.lamps.size() < static_cast<std::size_t>(chunk.lampsCount))
        reader.FailAt(record + "lamps", "a chunk of " + std::to_string(chunk.lampsCount) + " lamps lists " +
                                            std::to_string(chunk.lamps.size()) + " colours");
      for (std::size_t k = 0; k < chunk.lamps.size(); ++k) {
        const auto color = static_cast<std::int32_t>(chunk.lamps[k]);
        if (color < 1 || color > 6) reader.FailAt(record + "lamps[" + std::to_string(k) + "]", "a lamp's colour is 1 to 6");
      }
      // Every cell the chunk lists must hold a lamp hub; this comes before the shape test, which
      // looks only at the coordinates.
      for (std::size_t k = 0; k < chunk.slots.size(); ++k)
        if (!holds(chunk.slots[k], ItemType::LampHub))
          reader.FailAt(record + "slots[" + std::to_string(k) + "]", "no lamp hub on cell " + chunk.slots[k].ToString());
      // A negative index means that the cells form none of the known shapes. A chunk without slots
      // has no shape to judge and is let through.
      if (!chunk.slots.empty() && KeyHubIndex(chunk.slots) < 0)
        reader.FailAt(record + "slots", "the hubs make no line, L, T or cross");
    }
    // A pail's water and a wool's path are walked in play: each must be a cell of the board.
    const auto onBoard = [&](const std::string& field, const std::vector<Int2>& coords) {
      // The read has already kept these cells inside the board's rectangle. This also refuses a
      // gap in it, a cell for which the level has no slot.
      for (std::size_t k = 0; k < coords.size(); ++k)
        if (!level.GetSlot(coords[k]))
          reader.FailAt(field + "[" + std::to_string(k) + "]", "cell " + coords[k].ToString() + " is not on the board");
    };
    for (std::size_t j = 0; j < region.pailOfWatersData.size(); ++j)
      onBoard(at + "pailOfWatersData[" + std::to_string(j) + "].waterCoords", region.pailOfWatersData[j].waterCoords);
    for (std::size_t j = 0; j < region.woolsData.size(); ++j) {
      const std::string record = at + "woolsData[" + std::to_string(j) + "].";
      onBoard(record + "pathCoords", region.woolsData[j].pathCoords);
      // A single cell, so it is tested here directly; onBoard would add a list index to the field
      // name.
      if (!level.GetSlot(region.woolsData[j].basketCoord))
        reader.FailAt(record + "basketCoord",
                      "cell " + region.woolsData[j].basketCoord.ToString() + " is not on the board");
    }
    for (std::size_t j = 0; j < region.gramaphonesData.size(); ++j)
      if (region.gramaphonesData[j].numbersOfButterflies.empty())
        reader.FailAt(at + "gramaphonesData[" + std::to_string(j) + "].numbersOfButterflies",
                      "a gramophone releases at least one count of butterflies");
  }
  for (std::size_t i = 0; i < level.slots.size(); ++i) {
    // The cell comes from the slot and the record is sought by that cell, so a record whose
    // coordinate is off by one counts as missing.
    const Int2 coord = level.slots[i].coord;
    // The record is looked for only when the piece is there, so a level without crown boxes needs
    // no crownBoxData.
    for (const RecordedPiece& piece : kRecordedPieces)
      if (holds(coord, piece.type) && !piece.hasRecord(level, coord))
        reader.FailAt("slots[" + std::to_string(i) + "].items", std::string("the ") + piece.name + " on cell " +
                                                                    coord.ToString() + " has no record in " +
                                                                    piece.records);
  }
  // Two records of one cell would build two slots on top of each other.
  std::unordered_set<Int2> seen;
  // insert reports false for a cell already in the set, so the error names the later record: if
  // slots 0 and 5 both lie on (2, 3), the message points at slots[5].coord.
  for (std::size_t i = 0; i < level.slots.size(); ++i)
    if (!seen.insert(level.slots[i].coord).second)
      reader.FailAt("slots[" + std::to_string(i) + "].coord",
                    "a second record of cell " + level.slots[i].coord.ToString());
  // The board construction looks every attachment up: a dangling one stops the level before any view exists.
  for (std::size_t i = 0; i < level.slots.size(); ++i) {
    const SlotModel& slot = level.slots[i];
    for (std::size_t j = 0; j < slot.attachments.size(); ++j) {
      const SlotAttachmentModel& attachment = slot.attachments[j];
      const std::string field = "slots[" + std::to_string(i) + "].attachments[" + std::to_string(j) + "]";
      // Each attachment type is looked up in its own way, and a type added to the enumeration is
      // refused until it gets a case here.
      switch (attachment.type) {
        case SlotAttachmentType::Wall:
          // Walls are matched by id and not by cell, because a wall names two slots and both may
          // refer to the same entry.
          if (std::none_of(level.walls.begin(), level.walls.end(),
                           [&](const WallAttachmentModel& wall) { return wall.id == attachment.id; }))
            reader.FailAt(field + ".id", "wall " + std::to_string(attachment.id) + " is not in walls");
          break;
        case SlotAttachmentType::Generator:
          // Generators are matched by cell: the entry in generators must carry the coordinate of
          // the slot, and the attachment's id plays no part.
          if (std::none_of(level.generators.begin(), level.generators.end(),
                           [&](const GeneratorAttachmentModel& g) { return g.coord == slot.coord; }))
            reader.FailAt(field + ".type", "no generator in generators for cell " + slot.coord.ToString());
          break;
        // Portals are let through without a lookup, as there is no separate list of them among the
        // level's fields.
        case SlotAttachmentType::ExitPortal:
        case SlotAttachmentType::EntrancePortal:
          break;
        default:
          reader.FailAt(field + ".type", "not a wall, portal or generator");
      }
    }
  }
  return level;
}

LevelModel LevelLoader::LoadLevelModel(std::string_view resourcePath, const IEntityModelProvider& models,
                                       const std::filesystem::path& assetsRoot) {
  const std::filesystem::path file = LevelFile(resourcePath, assetsRoot);
  // The resolved file, not the resource path, is what later messages name as the source.
  const std::string source = file.string();
  // A file too big to be a level is refused before it is read.
  std::error_code sizeError;
  // If the size cannot be taken, the test is passed over and ReadText is left to deal with the
  // file. The limit is inclusive: 8388608 bytes are accepted, one more is not.
  if (const std::uintmax_t bytes = std::filesystem::file_size(file, sizeError); !sizeError && bytes > LevelBounds::MaxFileBytes)
    throw LevelLoadError(source, "", "the file is " + std::to_string(bytes) + " bytes, over the " +
                                         std::to_string(LevelBounds::MaxFileBytes) + " bytes a level may take");
  return ParseLevelModel(AssetPaths::ReadText<LevelLoadError>(file, source), source, models);
}

LevelCache::LevelCache(const IEntityModelProvider& models, std::filesystem::path assetsRoot)
    : _models(models), _assetsRoot(std::move(assetsRoot)) {}

// Returns a copy of the level, so a caller may change it without touching the cached one. Entries
// are keyed by the resource path as given, so two spellings of one path are cached separately.
LevelModel LevelCache::Load(std::string_view resourcePath) {
  const std::filesystem::path file = LevelFile(resourcePath, _assetsRoot);
  // A file that cannot be looked at is left to the loader, which names the problem.
  std::error_code timeError;
  std::error_code sizeError;
  // Time and size are taken before the file is parsed. If it is rewritten in between, the entry
  // carries the old stamp, the next call sees a mismatch and parses again; a stamp taken
  // afterwards could hide the change.
  const auto time = std::filesystem::last_write_time(file, timeError);
  const auto size = std::filesystem::file_size(file, sizeError);
  const bool stamped = !timeError && !sizeError;

  // Held during the parse as well, so two threads asking for the same new level parse it once and
  // the second finds it cached. The price is that requests for other levels wait too.
  std::lock_guard lock(_mutex);
  auto found = _levels.find(resourcePath);
  // Both time and size must agree, and without a stamp the cached copy is not used at all, since
  // there is nothing to compare it with.
  if (stamped && found != _levels.end() && found->second.time == time && found->second.size == size) {
    return found->second.level;
  }
  // The outdated entry goes before the load. emplace below would not replace an existing key, and
  // if the load throws, no stale level stays behind.
  if (found != _levels.end()) _levels.erase(found);
  LevelModel level = LevelLoader::LoadLevelModel(resourcePath, _models, _assetsRoot);
  // Reached only when the load did not throw, so failed attempts are not counted.
  ++_parses;
  // A level without a stamp is returned but not kept, so the next call parses the file again.
  if (stamped) _levels.emplace(std::string(resourcePath), Entry{time, size, level});
  return level;
}

std::string LevelLoader::LevelModelToJson(const LevelModel& level) {
  // Indents by one tab per nesting depth, which keeps level files readable and their differences
  // line by line.
  return jsonio::Writer().WriteRoot(level).dump(1, '\t');
}

LevelDataContainer LevelLoader::ParseLevelDataContainer(std::string_view text, const std::string& sourceName) {
  // Parsed without a model provider, unlike a level, whose reader is given one.
  LevelReader reader(sourceName, nullptr);
  const jsonio::Json root = reader.Parse(text);
  if (!root.is_object()) reader.Fail("a level index must be a JSON object");
  LevelDataContainer container;
  // Unlike a level, the index gets no checks across its records: what passes the field checks is
  // returned as it is.
  reader.ReadRoot(root, container);
  return container;
}

LevelDataContainer LevelLoader::LoadLevelDataContainer(std::string_view resourcePath,
                                                       const std::filesystem::path& assetsRoot) {
  // Goes through the same path resolution as levels, so a path that leaves the assets folder ends
  // in LevelLoadError here too.
  const std::filesystem::path file = LevelFile(resourcePath, assetsRoot);
  const std::string source = file.string();
  return ParseLevelDataContainer(AssetPaths::ReadText<LevelLoadError>(file, source), source);
}

std::string LevelLoader::LevelDataContainerToJson(const LevelDataContainer& container) {
  // Uses the same tab layout as LevelModelToJson, and the result can be given back to
  // ParseLevelDataContainer.
  return jsonio::Writer().WriteRoot(container).dump(1, '\t');
}

}  // namespace tilvane::board
