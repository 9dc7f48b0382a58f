// The game's persistent preferences, as one store for the whole process.
//
// The game's main opens it in the data folder (PlayerPrefs::Open(Application::PersistentDataPath())) before
// anything reads a preference; tests open their own in a temporary folder and close it when done. Using
// it before Open is a programming error and throws std::logic_error.
#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::device {

class PlayerPrefsStore;

// One change of several that are written together (PlayerPrefs::SetTogether): a text or an integer stored under
// the key, or the key deleted.
struct PrefsChange {
  enum class Kind { String, Int, Delete };
  std::string_view key;
  Kind kind = Kind::Delete;
  std::string_view text;
  int integer = 0;

  static PrefsChange String(std::string_view key, std::string_view text) { return {key, Kind::String, text, 0}; }
  static PrefsChange Int(std::string_view key, int value) { return {key, Kind::Int, {}, value}; }
  static PrefsChange Delete(std::string_view key) { return {key, Kind::Delete, {}, 0}; }
};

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
  // The changes in one commit: the device holds all of them or none, wherever the process is killed.
  static void SetTogether(std::span<const PrefsChange> changes);
  static void DeleteAll();
  static void Save();
};

}  // namespace tilvane::device
