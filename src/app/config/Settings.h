// Settings that are not authored game data: secrets (server key, cipher-key parts, SDK tokens) and switches
// of the build. They are read from assets/settings/<file>.json; an environment variable, when named and set,
// wins over the file. Values read here must never be logged.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::app {

class Settings {
 public:
  // The text at `key` of settings/<file>.json, or the environment variable `env` when it is set (even empty).
  static std::optional<std::string> GetString(std::string_view file, std::string_view key, const char* env = nullptr);
  // Booleans: JSON true/false in the file; "1", "true", "yes", "on" (any case) in the environment.
  static std::optional<bool> GetBool(std::string_view file, std::string_view key, const char* env = nullptr);
  static std::optional<int> GetInt(std::string_view file, std::string_view key, const char* env = nullptr);
  // A list of texts; the environment form separates entries with commas.
  static std::optional<std::vector<std::string>> GetStringList(std::string_view file, std::string_view key,
                                                               const char* env = nullptr);

  // The text, or a std::runtime_error that names the file and key (never the value).
  static std::string RequireString(std::string_view file, std::string_view key, const char* env = nullptr);
};

}  // namespace tilvane::app
