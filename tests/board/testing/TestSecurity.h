// Key parts of the right shapes for the saved data of a board test run; not the game's.
#pragma once
#include "app/config/SecurityConfig.h"

namespace tilvane::board::testing {

inline app::SecurityConfig TestSecurity() {
  app::SecurityConfig config;
  config.PlayerPrefsEncryptRandomKeyName = "BoardTestInstallKey";
  config.PlayerPrefsEncryptPrivateKeyPrefix = "Bq";
  config.PlayerPrefsEncryptPrivateKeyRandom = "r4n";
  config.PlayerPrefsEncryptPrivateKeySuffix = "s7Z";
  config.PlayerPrefsHashKeys = {"hk-one", "hk-two", "hk-three"};
  return config;
}

}  // namespace tilvane::board::testing
