// The game's persistent preferences, as one store for the whole process.
//
// The game's main opens it in the data folder (PlayerPrefs::Open(Application::PersistentDataPath())) before
// anything reads a preference; tests open their own in a temporary folder and close it when done. Using
// it before Open is a programming error and throws std::logic_error.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::device {

class PlayerPrefsStore;

class PlayerPrefs {
 public:
  // Opens <dataDir>/prefs.db, closing any store that was open.
  static PlayerPrefsStore& Open(const std::filesystem::path& dataDir);
  // Opens a store that keeps its values in memory for as long as it is open, closing any store that was
  // open: for a process that keeps nothing past its run, such as the headless player.
  static PlayerPrefsStore& OpenInMemory();
  static void Close();
  static bool IsOpen();
  static PlayerPrefsStore& Store();

  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static bool HasKey(std::string_view key);
  // Every key, in byte order.
  static std::vector<std::string> Keys();
  // Gives the value of `from` the name `to` (replacing what `to` held); nothing happens when `from` is absent.
  static void RenameKey(std::string_view from, std::string_view to);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
};

}  // namespace tilvane::device
