// Downloaded content: a 1 MB file fetched from tilvane-server's content folder on loopback into the download
// cache (HEAD for its size, then GET, the frame loop running meanwhile), and the cache's file names made for
// 10,000 URLs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/config/SecurityConfig.h"
#include "app/services/CacheManager.h"
#include "app/services/ICacheKeyStore.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/services/HttpClient.h"
#include "server/HttpDownloadAdapter.h"
#include "server_host/BackendHttpServer.h"
#include "storage/PlayerPrefsManager.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;
namespace fs = std::filesystem;

// Keeps the key constant: a new key passed in is dropped, and reads go on returning the same one.
class FixedKeyStore final : public app::ICacheKeyStore {
 public:
  std::string EncryptionKey() const override { return "benchkey"; }
  void SetEncryptionKey(std::string) override {}
};

app::SecurityConfig Security() {
  app::SecurityConfig security;
  security.PlayerPrefsEncryptRandomKeyName = "BenchInstallKey";
  security.PlayerPrefsEncryptPrivateKeyPrefix = "Bq";
  security.PlayerPrefsEncryptPrivateKeyRandom = "b0k";
  security.PlayerPrefsEncryptPrivateKeySuffix = "y7Z";
  security.PlayerPrefsHashKeys = {"bench-a"};
  return security;
}

// The member initializers run before the constructor body, so the cache, client and adapter
// already exist when the body writes the file, starts the server and, last, forms the URL.
struct DownloadSetup {
  DownloadSetup() {
    async::Scheduler::Main().Reset();
    // An output stream doesn't create missing folders, so these have to exist before the file is
    // opened.
    fs::create_directories(harness.DataDir() / "content" / "bundles");
    // The stream is a temporary, closed at the end of this statement, so all 1,048,576 bytes are
    // handed over before the server starts.
    std::ofstream(harness.DataDir() / "content" / "bundles" / "minigame_levels.bundle", std::ios::binary)
        << std::string(1 << 20, 'b');
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    backend = std::make_unique<backend::EmbeddedBackend>(options);
    // Port 0 lets the system pick a free port, which is why the URL is put together afterwards
    // from Port().
    server = std::make_unique<server_host::BackendHttpServer>(*backend, "bench-key", "127.0.0.1", 0,
                                                              harness.DataDir() / "content");
    url = "http://127.0.0.1:" + std::to_string(server->Port()) + "/content/bundles/minigame_levels.bundle";
  }
  ~DownloadSetup() {
    // The adapter goes first, while the server and the client it refers to still exist; the
    // scheduler is reset once the server has stopped.
    adapter.reset();
    server->Stop();
    async::Scheduler::Main().Reset();
  }
  template <class T>
  T Finish(async::Task<T> task) {
    // Runs frames until the task completes, with no time limit. The short sleep leaves processor
    // time to other threads, and is part of the measured time.
    while (!task.IsCompleted()) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return task.Result();
  }

  // Declared first and so destroyed last: the backend and server work in its data folder.
  testing::Harness harness;
  std::unique_ptr<backend::EmbeddedBackend> backend;
  std::unique_ptr<server_host::BackendHttpServer> server;
  app::SecurityConfig security = Security();
  storage::PlayerPrefsManager prefs{security, nullptr};
  FixedKeyStore keys;
  app::CacheManager files{keys};
  services::CurlHttpClient client;
  // Declared after the files, prefs and client it is constructed from.
  std::unique_ptr<server::HttpDownloadAdapter> adapter =
      std::make_unique<server::HttpDownloadAdapter>(files, prefs, client, 5);
  std::string url;
};

void BM_DownloadOneMegabyteFromTheGameServer(benchmark::State& state) {
  DownloadSetup setup;
  for (auto _ : state) {
    const bool done = setup.Finish(setup.adapter->Download(setup.url, {}));
    if (!done) state.SkipWithError("the download failed");
    state.PauseTiming();
    // Without this the next iteration could find the file in the cache instead of fetching it. It
    // runs off the clock.
    setup.adapter->ClearCache(setup.url);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * (1 << 20));
}

void BM_GenerateNameFor10000Urls(benchmark::State& state) {
  DownloadSetup setup;
  std::vector<std::string> urls;
  urls.reserve(10000);
  // The remainder spreads the URLs over 97 folders while the file number keeps each one unique:
  // 100 gives season_3/spring_hud_100.png. They are only named, not fetched.
  for (int i = 0; i < 10000; ++i)
    urls.push_back("http://127.0.0.1:7351/content/banners/season_" + std::to_string(i % 97) + "/spring_hud_" +
                   std::to_string(i) + ".png");
  for (auto _ : state) {
    for (const std::string& url : urls) benchmark::DoNotOptimize(setup.adapter->GenerateName(url));
  }
  // One iteration names the whole list, so the reported rate is per URL.
  state.SetItemsProcessed(state.iterations() * 10000);
}

}  // namespace

BENCHMARK(BM_DownloadOneMegabyteFromTheGameServer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateNameFor10000Urls)->Unit(benchmark::kMillisecond);
