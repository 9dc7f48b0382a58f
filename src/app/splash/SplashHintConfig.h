// The hints of the splash screens and how long each stays. Authored in assets/config/app/SplashHintConfig.json;
// the start-up screen reads the file itself, since it runs before any context exists.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::app {

struct SplashHintConfig {
  static constexpr std::string_view Path = "config/app/SplashHintConfig.json";

  int stayTimeInSeconds = 3;
  std::vector<std::string> localizedHints;
  std::vector<std::string> localizedMapLoadingHints;

  // The authored record; a missing or broken file gives no hints (logged), never a failed start-up.
  static SplashHintConfig Load(std::string_view path = Path);
};

}  // namespace tilvane::app
