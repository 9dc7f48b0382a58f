// Stored entries of any bytes read back through the enciphered store: reads never throw and never crash.
// The input is split at its first two zero bytes into the value, its check entry and its hash key index.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "ScratchFolder.h"
#include "app/config/SecurityConfig.h"
#include "platform/device/PlayerPrefs.h"
#include "storage/RecordJson.h"
#include "storage/SecurePlayerPrefs.h"
#include "storage/TasksDataModel.h"

namespace {

using namespace tilvane;


storage::SecurePlayerPrefs& Prefs() {
  static storage::SecurePlayerPrefs* prefs = [] {
    const auto folder = tilvane::fuzz::ScratchFolder("tilvane-fuzz-");
    device::PlayerPrefs::Open(folder);
    app::SecurityConfig config;
    config.PlayerPrefsEncryptRandomKeyName = "InstallKey";
    config.PlayerPrefsEncryptPrivateKeyPrefix = "Fz";
    config.PlayerPrefsEncryptPrivateKeyRandom = "q7w";
    config.PlayerPrefsEncryptPrivateKeySuffix = "e3R";
    config.PlayerPrefsHashKeys = {"fuzz-a", "fuzz-b"};
    auto* made = new storage::SecurePlayerPrefs();
    made->Initialize(config);
    made->SaveJsonObject("Known", storage::TasksDataModel{});
    return made;
  }();
  return *prefs;
}

std::string_view Take(std::string_view& rest) {
  const std::size_t end = rest.find('\0');
  const std::string_view part = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  storage::SecurePlayerPrefs& prefs = Prefs();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  const std::string_view value = Take(rest);
  const std::string_view check = Take(rest);
  device::PlayerPrefs::SetString("Fuzzed", value);
  device::PlayerPrefs::SetString("Fuzzed_encryption_check", check);
  device::PlayerPrefs::SetInt("Fuzzed_used_key", rest.empty() ? 0 : static_cast<signed char>(rest.front()));
  device::PlayerPrefs::SetString("Fuzzed_pending", rest);
  (void)prefs.GetString("Fuzzed", "default");
  (void)prefs.GetInt("Fuzzed", 1);
  (void)prefs.GetFloat("Fuzzed", 1.5f);
  (void)prefs.GetBool("Fuzzed", true);
  (void)prefs.ReadOrInitializeJsonObject("Fuzzed", storage::TasksDataModel{});
  // A real value whose cipher text is replaced by the input.
  device::PlayerPrefs::SetString("Known", value);
  (void)prefs.ReadOrInitializeJsonObject("Known", storage::TasksDataModel{});
  return 0;
}
