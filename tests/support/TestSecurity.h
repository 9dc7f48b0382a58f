// Key parts of the right shapes for the saved data of a test run; not the game's. Tests that check how
// entries are signed give more than one hash key.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "app/config/SecurityConfig.h"

namespace tilvane::testing {

inline app::SecurityConfig TestSecurity(std::vector<std::string> hashKeys = {"hk-alpha"}) {
  app::SecurityConfig config;
  config.PlayerPrefsEncryptRandomKeyName = "TestInstallKey";
  config.PlayerPrefsEncryptPrivateKeyPrefix = "Tq";
  config.PlayerPrefsEncryptPrivateKeyRandom = "m0k";
  config.PlayerPrefsEncryptPrivateKeySuffix = "x9Z";
  config.PlayerPrefsHashKeys = std::move(hashKeys);
  return config;
}

}  // namespace tilvane::testing
