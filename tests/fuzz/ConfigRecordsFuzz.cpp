// Configuration records of any bytes: each loader gives its record or its own clear error, nothing else.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScratchFolder.h"
#include "app/config/BuildConfigs.h"
#include "app/config/ConfigAssets.h"
#include "app/config/ConfigsContainer.h"
#include "app/config/IAPConfig.h"
#include "app/config/Prefabs.h"
#include "app/config/UIPrefabs.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/BoardConfigLoader.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/DesignParameters.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/data/ItemCatalogueAsset.h"
#include "board/model/data/LayoutsConfig.h"
#include "platform/engine/Resources.h"

namespace {

using namespace tilvane;

// Each load gets its own call, so a record rejected by one loader does not keep the later loaders
// from seeing the same input. Anything thrown that is not a std::exception passes through and ends
// the run.
template <class F>
void Quietly(F&& load) {
  try {
    load();
  } catch (const std::exception&) {
    // A clear error is the expected answer to bad input.
  }
}

// T appears in no parameter, so callers must name the record type. The text is parsed straight
// from memory, and "fuzz.json" is only a name passed along with it.
template <class T>
void Board(std::string_view text) {
  Quietly([&] { (void)board::BoardConfigLoader::Parse<T>(text, "fuzz.json"); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Runs once per process, on the first input. The config folder must exist before the write
  // below, since an ofstream creates a file but not its parent directories.
  static const std::filesystem::path root = [] {
    auto folder = tilvane::fuzz::ScratchFolder("tilvane-fuzz-config-");
    std::filesystem::create_directories(folder / "config");
    engine::Resources::SetAssetsRoot(folder);
    return folder;
  }();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The unnamed stream closes at the end of this statement, so the loaders below find the complete
  // bytes on disk. Truncation keeps the tail of a longer earlier input from surviving.
  std::ofstream(root / "config" / "Fuzz.json", std::ios::binary | std::ios::trunc) << text;
  const std::string_view path = "config/Fuzz.json";
  Quietly([&] { (void)app::ConfigAssets::LoadBuildConfigs(path); });
  Quietly([&] { (void)app::ConfigAssets::Load<app::ConfigsContainer>(path); });
  Quietly([&] { (void)app::ConfigAssets::Load<app::IAPConfig>(path); });
  Quietly([&] { (void)app::ConfigAssets::Load<app::IAPPrefabs>(path); });
  Quietly([&] { (void)app::ConfigAssets::Load<app::AudioPrefabs>(path); });
  Quietly([&] { (void)app::ConfigAssets::Load<app::UIPrefabs>(path); });
  Board<board::GeneralConfig>(text);
  Board<board::LayoutsConfig>(text);
  Board<board::DesignParameters>(text);
  Board<board::AnimationsConfig>(text);
  Board<board::CoreGamePrefabs>(text);
  Board<board::ItemCatalogueAsset>(text);
  return 0;
}
