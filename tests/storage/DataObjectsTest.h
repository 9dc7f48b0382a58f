// The data objects as the game has them: built by the player data store over a recording server.
#pragma once
#include <memory>

#include "RecordingServerStorage.h"
#include "StorageTest.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SecurePlayerPrefs.h"

namespace tilvane::storage {

class DataObjectsTest : public StorageTest {
 protected:
  DataObjectsTest() { Build(); }

  void Build() { manager = std::make_unique<PlayerPrefsManager>(config, &server); }
  // As if the game ended and started again.
  void RestartGame() {
    manager.reset();
    Restart();
    Build();
  }
  std::string Stored(const char* key) { return manager->GetSecurePlayerPrefs().GetString(key, {}); }
  std::size_t WritesOf(const char* key) const {
    std::size_t count = 0;
    for (const auto& write : server.writes) count += write.item.Key == key;
    return count;
  }

  app::SecurityConfig config = Security();
  RecordingServerStorage server;
  std::unique_ptr<PlayerPrefsManager> manager;
};

}  // namespace tilvane::storage
