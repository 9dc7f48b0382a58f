// tilvane-config-hashes [--check] [ASSETS]
//
// Reads the hybrid configuration's index among the backend's seed documents (ASSETS/backend/storage, the
// index's collection and key from the shipped HybridConfigsConfig) and writes each entry's hash, taken of
// the text the game writes for the entry's document. With --check nothing is written: every entry whose
// authored hash no longer matches its document is listed and the exit status is 1.
#include <exception>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/HybridConfigIndex.h"
#include "tilvane/AssetsDir.h"

namespace {

int Run(int argc, char** argv) {
  bool check = false;
  std::filesystem::path assets = TILVANE_DEFAULT_ASSETS_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check") {
      check = true;
    } else if (arg == "--help" || arg == "-h") {
      std::cout << "usage: tilvane-config-hashes [--check] [ASSETS]\n";
      return 0;
    } else {
      assets = arg;
    }
  }
  // The index's place, as the build ships it.
  std::ifstream configFile(assets / "config/app/HybridConfigsConfig.json");
  std::stringstream configText;
  configText << configFile.rdbuf();
  const auto config = tilvane::json::Parse(configText.str());
  if (!config || !config->is_object()) {
    std::cerr << "cannot read " << (assets / "config/app/HybridConfigsConfig.json") << "\n";
    return 2;
  }
  const std::string collection = tilvane::json::GetString(*config, "backendCollection");
  const std::string key = tilvane::json::GetString(*config, "backendMainConfigKey");
  const std::filesystem::path seeds = assets / "backend/storage";

  if (!check) {
    tilvane::server::HybridConfigIndex::WriteHashes(seeds, collection, key);
    std::cout << "wrote the hashes of " << (seeds / collection / (key + ".json")) << "\n";
    return 0;
  }
  int stale = 0;
  for (const auto& entry : tilvane::server::HybridConfigIndex::Check(seeds, collection, key)) {
    if (entry.Matches()) continue;
    ++stale;
    std::cout << entry.configId << " v" << entry.version << ": authored " << entry.authoredHash << ", document "
              << entry.documentHash.value_or("(missing or unreadable)") << "\n";
  }
  return stale == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 2;
  }
}
