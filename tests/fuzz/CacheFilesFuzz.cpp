// Cache files of any bytes: an encrypted read answers its text or none (with one log line), never throws
// or crashes, and a value written encrypted reads back as the same text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "ScratchFolder.h"
#include "app/services/CacheManager.h"
#include "app/services/LogHelper.h"
#include "platform/crypto/Bytes.h"
#include "platform/device/Application.h"
#include "platform/json/JsonUtility.h"
#include "support/FixedKeyStore.h"

namespace {

using namespace tilvane;

app::CacheManager& Cache() {
  static app::CacheManager* cache = [] {
    device::Application::SetDataPath(tilvane::fuzz::ScratchFolder("tilvane-fuzz-cache-"));
    app::LogHelper::SetSink([](core::LogLevel, std::string_view) {});
    static tilvane::testing::FixedKeyStore keys{"fuzzkeyq"};
    return new app::CacheManager(keys);
  }();
  return *cache;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  app::CacheManager& cache = Cache();
  constexpr auto where = app::CacheLocation::HybridConfigs;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The file's content as found on disk.
  cache.Write(where, "fuzzed.txt", crypto::AsBytes(input));
  (void)cache.ReadEncrypted(where, "fuzzed.txt");
  (void)cache.ReadJsonEncrypted(where, "fuzzed.txt");
  // The input as the text inside an encrypted file.
  cache.WriteEncrypted(where, "fuzzed.txt", input);
  const auto back = cache.ReadEncrypted(where, "fuzzed.txt");
  if (!input.empty() && (!back || *back != input)) __builtin_trap();
  (void)cache.ReadJsonEncrypted(where, "fuzzed.txt");
  return 0;
}
