/*
 * Turns configuration text into typed records and back. Load resolves the resource path, reads the
 * file and hands its text to Parse, which walks the record's field list and then runs Validate for
 * rules that span several fields. ToJson walks the same list, so a field's key is stated once for
 * both directions. The template bodies live here, which ties callers to the record types
 * instantiated at the end.
 */
#include "board/model/data/BoardConfigLoader.h"

#include <unordered_set>

#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/DesignParameters.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/data/ItemCatalogueAsset.h"
#include "board/model/data/JsonFields.h"
#include "board/model/data/LayoutsConfig.h"

namespace tilvane::board {

namespace jsonio {

TILVANE_JSON_RECORD(CollectiveItemAddOnConfigs) { f("generationChance", r.generationChance, Check::NonNegative); }

TILVANE_JSON_RECORD(DesignParameters) {
  f("rewardPerExtraMove", r.rewardPerExtraMove, Check::NonNegative);
  f("MaxExtraMoveToBeRewarded", r.MaxExtraMoveToBeRewarded, Check::NonNegative);
  f("collectiveItemAddOnConfigs", r.collectiveItemAddOnConfigs);
  f("chocolateGenerationChance", r.chocolateGenerationChance, Check::NonNegative);
  f("timerGenerationChance", r.timerGenerationChance, Check::NonNegative);
}

// The nested AnimationConfig fields need no check here: their own record refuses a negative
// Duration or Delay and leaves Degree free.
TILVANE_JSON_RECORD(AnimationsConfig) {
  f("LevelTargetShowDuration", r.LevelTargetShowDuration, Check::NonNegative);
  f("WinContinueButtonDelay", r.WinContinueButtonDelay, Check::NonNegative);
  f("fastForwardTimeScale", r.fastForwardTimeScale);
  f("SwapItemAnimation", r.SwapItemAnimation);
  f("SlotFrameFadeAnimation", r.SlotFrameFadeAnimation);
  f("TargetItemMoveAnimation", r.TargetItemMoveAnimation);
  f("TargetItemScaleAnimation", r.TargetItemScaleAnimation);
  f("LowMoveAnimation", r.LowMoveAnimation);
  f("ExtraMoveItemGenerationDelay", r.ExtraMoveItemGenerationDelay, Check::NonNegative);
  f("itemsMoveToKeyNodeAnimation", r.itemsMoveToKeyNodeAnimation);
  f("woolItemMovementAnimation", r.woolItemMovementAnimation);
  f("itemHitDelay", r.itemHitDelay, Check::NonNegative);
  f("bombExplosionPropagationDelay", r.bombExplosionPropagationDelay, Check::NonNegative);
  f("doubleRainbowInitialDelay", r.doubleRainbowInitialDelay, Check::NonNegative);
  f("doubleSuperRainbowBallDelay", r.doubleSuperRainbowBallDelay, Check::NonNegative);
  f("sledgehammerExplosionPropagationDelay", r.sledgehammerExplosionPropagationDelay, Check::NonNegative);
  f("boardEntitiesDisappearAnimation", r.boardEntitiesDisappearAnimation);
}

TILVANE_JSON_RECORD(SortingLayerData) {
  f("Name", r.Name);
  f("Order", r.Order);
}

TILVANE_JSON_RECORD(GeneralConfig) {
  f("DragThreshold", r.DragThreshold, Check::NonNegative);
  f("UnderBoardUISortingLayer", r.UnderBoardUISortingLayer);
  f("InGameUISortingLayer", r.InGameUISortingLayer);
  f("OverUISortingLayer", r.OverUISortingLayer);
  f("TutorialHighlightSortingLayer", r.TutorialHighlightSortingLayer);
  f("entitiesSortingLayer", r.entitiesSortingLayer);
  f("slotSortingLayer", r.slotSortingLayer);
}

TILVANE_JSON_RECORD(LayoutsConfig) {
  f("BackgroundBaseRatio", r.BackgroundBaseRatio);
  f("CameraScreenMinimumSize", r.CameraScreenMinimumSize);
  f("BoardPadding", r.BoardPadding);
  f("BorderRendererOffset", r.BorderRendererOffset);
  f("BorderOffset", r.BorderOffset);
  f("SlotSize", r.SlotSize);
  f("SlotsPadding", r.SlotsPadding);
  f("SlotsBorderPadding", r.SlotsBorderPadding);
  f("SideBorderSpriteInfo", r.SideBorderSpriteInfo);
  f("InnerCornerBorderSpriteInfo", r.InnerCornerBorderSpriteInfo);
  f("OuterCornerBorderSpriteInfo", r.OuterCornerBorderSpriteInfo);
  f("CrossCornerBorderSpriteInfo", r.CrossCornerBorderSpriteInfo);
  f("portalOffset", r.portalOffset);
}

TILVANE_JSON_RECORD(CoreGamePrefabs) {
// The member's name becomes its JSON key, so renaming a prefab field also changes the key that
// files must use.
#define TILVANE_VISIT_PREFAB(field) f(#field, r.field);
  TILVANE_CORE_GAME_PREFABS_FIELDS(TILVANE_VISIT_PREFAB)
#undef TILVANE_VISIT_PREFAB
}

TILVANE_JSON_RECORD(ItemCatalogueAsset) {
  f("items", r.items);
  f("tiles", r.tiles);
  f("beads", r.beads);
  f("explosiveItems", r.explosiveItems);
  f("chocolates", r.chocolates);
  f("iceBombs", r.iceBombs);
  f("clocks", r.clocks);
}

}  // namespace jsonio

namespace {

using ConfigReader = jsonio::Reader<AssetLoadError>;

// The fallback for records without rules across fields. A plain overload for a record type wins
// over it, but must be declared above Parse; placed below, it would not be found and this empty
// one would run.
template <class T>
void Validate(ConfigReader&, const T&) {}

// Models are found by name: names must be given and unique, and the family lists must name item models.
void Validate(ConfigReader& reader, const ItemCatalogueAsset& asset) {
  // Items and tiles have separate name sets, so an item and a tile may share a name.
  std::unordered_set<std::string> itemNames;
  for (std::size_t i = 0; i < asset.items.size(); ++i) {
    const std::string field = "items[" + std::to_string(i) + "].name";
    if (asset.items[i].name.empty()) reader.FailAt(field, "a model needs a name");
    // The later of two equal names is reported: if items 0 and 4 are both "Red", the error names
    // items[4].name.
    if (!itemNames.insert(asset.items[i].name).second)
      reader.FailAt(field, "a second model named \"" + asset.items[i].name + "\"");
  }
  std::unordered_set<std::string> tileNames;
  for (std::size_t i = 0; i < asset.tiles.size(); ++i) {
    const std::string field = "tiles[" + std::to_string(i) + "].name";
    if (asset.tiles[i].name.empty()) reader.FailAt(field, "a model needs a name");
    if (!tileNames.insert(asset.tiles[i].name).second)
      reader.FailAt(field, "a second model named \"" + asset.tiles[i].name + "\"");
  }
  // Needs itemNames complete, so it runs after the item loop. With "Red" as the only item, beads
  // holding "Red" and "Rad" fails at beads[1]. A tile's name does not count, and a name repeated
  // within a list is accepted.
  auto check = [&](const char* list, const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (!itemNames.contains(names[i]))
        reader.FailAt(std::string(list) + "[" + std::to_string(i) + "]", "unknown item model \"" + names[i] + "\"");
  };
  check("beads", asset.beads);
  check("explosiveItems", asset.explosiveItems);
  check("chocolates", asset.chocolates);
  check("iceBombs", asset.iceBombs);
  check("clocks", asset.clocks);
}

}  // namespace

template <class T>
T BoardConfigLoader::Parse(std::string_view text, const std::string& sourceName) {
  // No model provider is given, so a field read as an ItemModel or TileModel pointer would be
  // refused whatever it names. Models are therefore referred to by plain names here, which
  // Validate checks.
  ConfigReader reader(sourceName, nullptr);
  const jsonio::Json root = reader.Parse(text);
  // An array or a bare number is valid JSON too, but has no named fields to read.
  if (!root.is_object()) reader.Fail("a configuration record must be a JSON object");
  // Starts from the member defaults, which absent fields keep: "{}" read as AnimationsConfig still
  // has a bombExplosionPropagationDelay of 0.06.
  T record;
  reader.ReadRoot(root, record);
  // Comes after the whole record is read, because the family lists can only be compared with a
  // filled items list.
  Validate(reader, record);
  return record;
}

template <class T>
T BoardConfigLoader::Load(std::string_view resourcePath, const std::filesystem::path& assetsRoot) {
  // Declared outside the try so that only path errors are converted; reading and parsing below
  // already throw AssetLoadError.
  std::filesystem::path file;
  try {
    file = AssetPaths::ResolveResourcePath(assetsRoot, resourcePath);
  } catch (const std::invalid_argument& e) {
    // No file is known yet, so the resource path serves as the source, and the empty field marks
    // an error of the whole asset.
    throw AssetLoadError(std::string(resourcePath), "", e.what());
  }
  // The resolved path, extension included, names the source in both read and parse errors.
  const std::string source = file.string();
  return Parse<T>(AssetPaths::ReadText<AssetLoadError>(file, source), source);
}

template <class T>
std::string BoardConfigLoader::ToJson(const T& record) {
  // Indents with one tab per nesting level.
  return jsonio::Writer().WriteRoot(record).dump(1, '\t');
}

// The header only declares these templates. Calling them with a type not instantiated here
// compiles but fails to link, so a new record type needs a line below as well as its field list
// above.
#define TILVANE_INSTANTIATE_CONFIG(T)                                                                \
  template T BoardConfigLoader::Parse<T>(std::string_view, const std::string&);                     \
  template T BoardConfigLoader::Load<T>(std::string_view, const std::filesystem::path&);            \
  template std::string BoardConfigLoader::ToJson<T>(const T&);

TILVANE_INSTANTIATE_CONFIG(GeneralConfig)
TILVANE_INSTANTIATE_CONFIG(LayoutsConfig)
TILVANE_INSTANTIATE_CONFIG(DesignParameters)
TILVANE_INSTANTIATE_CONFIG(AnimationsConfig)
TILVANE_INSTANTIATE_CONFIG(CoreGamePrefabs)
TILVANE_INSTANTIATE_CONFIG(ItemCatalogueAsset)
#undef TILVANE_INSTANTIATE_CONFIG

}  // namespace tilvane::board
