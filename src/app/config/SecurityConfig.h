// Secrets and local settings of the secure preference store and the web client. The values live in
// assets/settings/security.json (or the environment), never in code, and are never logged.
#pragma once
#include <string>
#include <vector>

namespace tilvane::app {

struct SecurityConfig {
  std::string PlayerPrefsEncryptRandomKeyName;
  std::string PlayerPrefsEncryptPrivateKeyPrefix;
  std::string PlayerPrefsEncryptPrivateKeyRandom;
  std::string PlayerPrefsEncryptPrivateKeySuffix;
  std::vector<std::string> PlayerPrefsHashKeys;
  int NetworkRequestTimeout = 0;  // seconds
};

}  // namespace tilvane::app
