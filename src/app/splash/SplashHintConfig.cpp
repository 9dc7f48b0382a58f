#include "app/splash/SplashHintConfig.h"

#include "app/services/LogHelper.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::app {
namespace {

// Gives an empty list when the key is absent or not an array, and skips entries that are not
// strings: ["a", 5, "b"] yields "a" and "b".
std::vector<std::string> Texts(const json::Json& document, const char* key) {
  std::vector<std::string> texts;
  const auto found = document.find(key);
  if (found == document.end() || !found->is_array()) return texts;
  for (const auto& entry : *found)
    if (entry.is_string()) texts.push_back(entry.get<std::string>());
  return texts;
}

}  // namespace

// Starts from the defaults and overwrites only what the document supplies, so each early return
// hands back a usable record with a stay of 3 seconds and no hints.
SplashHintConfig SplashHintConfig::Load(std::string_view path) {
  SplashHintConfig config;
  const auto text = engine::Resources::LoadText(path);
  if (!text) {
    LogHelper::WriteWarning("[SplashHintConfig]: no hint configuration at " + std::string(path));
    return config;
  }
  const auto parsed = json::Parse(*text);
  if (!parsed || !parsed->is_object()) {
    LogHelper::WriteError("[SplashHintConfig]: the hint configuration is not a JSON object");
    return config;
  }
  const json::Json& document = *parsed;
  // Only an integer replaces the default: 5 is taken, while 2.5 or "5" leaves 3.
  if (const auto stay = document.find("stayTimeInSeconds"); stay != document.end() && stay->is_number_integer()) {
    config.stayTimeInSeconds = stay->get<int>();
  }
  config.localizedHints = Texts(document, "localizedHints");
  config.localizedMapLoadingHints = Texts(document, "localizedMapLoadingHints");
  return config;
}

}  // namespace tilvane::app
