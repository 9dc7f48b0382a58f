// Level files of any bytes: a level loads or fails with LevelLoadError, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "board/model/data/AssetLoadError.h"
#include "board/model/data/IEntityModelProvider.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelDataContainer.h"
#include "board/model/data/LevelLoader.h"
#include "board/model/data/LevelModel.h"
#include "board/model/data/TileModel.h"

namespace {

using namespace tilvane::board;

// Two item kinds and a tile kind, enough for the loader's name lookups to succeed as well as fail.
class Models final : public IEntityModelProvider {
 public:
  Models() {
    bead.name = "BlueBead";
    bead.itemType = ItemType::BlueBead;
    carpet.name = "Carpet";
    carpet.tileType = TileType::Carpet;
  }
  const ItemModel* FindItemModel(std::string_view name) const override { return name == bead.name ? &bead : nullptr; }
  const TileModel* FindTileModel(std::string_view name) const override { return name == carpet.name ? &carpet : nullptr; }

 private:
  ItemModel bead;
  TileModel carpet;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Models models;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const LevelModel level = LevelLoader::ParseLevelModel(text, "fuzz.json", models);
    (void)LevelLoader::ParseLevelModel(LevelLoader::LevelModelToJson(level), "round-trip.json", models);
  } catch (const LevelLoadError&) {
  }
  try {
    (void)LevelLoader::ParseLevelDataContainer(text, "fuzz.json");
  } catch (const LevelLoadError&) {
  }
  return 0;
}
