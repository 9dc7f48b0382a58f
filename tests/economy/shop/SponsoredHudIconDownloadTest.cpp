// The sponsored HUD icon from the sponsors' configuration to the screen: the HUD button's content provider
// asks the remote content manager for the icon's URL, the download queue fetches it into the HTTP cache, and
// the cache reads it back as a sprite of the icon's size. The same run goes through the game's server on
// loopback and through the in-process content folder the game uses without a server; a corrupt image the
// sponsor serves next reads as no texture, with a log naming its URL.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/services/AsyncManager.h"
#include "app/services/CacheManager.h"
#include "app/services/LogHelper.h"
#include "economy/shop/HudButtonSponsoringContentProvider.h"
#include "economy/shop/HudButtonSponsoringManager.h"
#include "economy/shop/SponsoringInstaller.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Png.h"
#include "platform/render/Texture2D.h"
#include "platform/services/HttpClient.h"
#include "platform/services/LocalContentHttpClient.h"
#include "server/ConfigCacheProvider.h"
#include "server/HttpDownloadAdapter.h"
#include "server/HybridConfigManager.h"
#include "server/HybridConfigsConfig.h"
#include "server/RemoteConfigProvider.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentManager.h"
#include "server/ServerData.h"
#include "server/SponsorConfigContainer.h"
#include "server_host/BackendHttpServer.h"
#include "storage/PlayerPrefsManager.h"
#include "support/FixedKeyStore.h"
#include "support/Harness.h"
#include "support/RealTimeFrames.h"
#include "support/ShippedSponsorConfig.h"
#include "support/TestSecurity.h"

namespace tilvane::economy {
namespace {

namespace fs = std::filesystem;

// The sponsors' configuration with only the HUD button running, from an hour ago for a day.
std::shared_ptr<server::SponsorConfig> HudIconAt(const std::string& url) {
  constexpr std::int64_t kNow = 1767225600;  // the harness clock's start
  auto config = std::make_shared<server::SponsorConfig>();
  config->hudButtonSponsoringConfig.emplace();
  config->hudButtonSponsoringConfig->timing = {kNow - 3600, kNow + 20 * 3600, 0};
  config->hudButtonSponsoringConfig->hudIconImageUrl = url;
  return config;
}

enum class Transport { GameServerOnLoopback, InProcessFolder };

class SponsoredHudIconDownloadTest : public ::testing::TestWithParam<Transport> {
 protected:
  SponsoredHudIconDownloadTest() {
    async::Scheduler::Main().Reset();
    fs::create_directories(Content() / "sponsor");
    render::Bitmap icon{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 90)};
    EXPECT_TRUE(render::Png::Write(Content() / "sponsor" / "hud_icon.png", icon));
    std::ofstream(Content() / "sponsor" / "hud_icon_broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\nnot really";
  }
  ~SponsoredHudIconDownloadTest() override {
    if (_server) _server->Stop();
    async::Scheduler::Main().Reset();
  }
  fs::path Content() const { return harness.DataDir() / "content"; }

  // The client and the base URL of the content folder for the transport under test.
  std::pair<services::IHttpClient*, std::string> Serve() {
    if (GetParam() == Transport::InProcessFolder) {
      const std::string base = "http://127.0.0.1:7351/content/";
      _local = std::make_unique<services::LocalContentHttpClient>(base, Content());
      return {_local.get(), base};
    }
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "server.db";
    _backend = std::make_unique<backend::EmbeddedBackend>(options);
    _server = std::make_unique<server_host::BackendHttpServer>(*_backend, "content-test-key", "127.0.0.1", 0, Content());
    _curl = std::make_unique<services::CurlHttpClient>();
    return {_curl.get(), "http://127.0.0.1:" + std::to_string(_server->Port()) + "/content/"};
  }

  // Runs frames until `done`; requests over loopback finish on worker threads in real time.
  bool RunUntil(const std::function<bool()>& done) { return tilvane::testing::RunUntilInRealTime(harness, done); }

  tilvane::testing::Harness harness;

 private:
  std::unique_ptr<services::LocalContentHttpClient> _local;
  std::unique_ptr<backend::EmbeddedBackend> _backend;
  std::unique_ptr<server_host::BackendHttpServer> _server;
  std::unique_ptr<services::CurlHttpClient> _curl;
};

TEST_P(SponsoredHudIconDownloadTest, TheRunningHudIconIsDownloadedAndShownAtItsSizeAndACorruptOneIsNot) {
  std::vector<std::string> log;
  const auto previousSink =
      app::LogHelper::SetSink([&](core::LogLevel, std::string_view message) { log.emplace_back(message); });
  const auto [client, base] = Serve();
  const std::string iconUrl = base + "sponsor/hud_icon.png";
  const std::string brokenUrl = base + "sponsor/hud_icon_broken.png";

  // The game's sponsoring objects over the configuration.
  tilvane::testing::ShippedSponsorConfig sponsors;
  sponsors.asset->config = HudIconAt(iconUrl);
  di::DiContainer container;
  sponsors.Bind(container);
  container.Install<SponsoringInstaller>();
  auto& hud = container.Resolve<HudButtonSponsoringManager>();
  hud.Initialize();
  {
    HudButtonSponsoringContentProvider provider(hud);
    storage::PlayerPrefsManager prefs(tilvane::testing::TestSecurity(), nullptr);
    tilvane::testing::FixedKeyStore keys;
    app::CacheManager files(keys);
    server::HttpDownloadAdapter cache(files, prefs, *client, 5);
    app::AsyncManager async;
    server::RemoteContentDownloadManager downloads{nullptr, &cache, async};
    // The icon needs no bundle catalogue: the HTTP cache stands in for the bundle side's start-up checks.
    server::RemoteContentManager content{cache, downloads, {&provider}};
    content.Initialize();

    ASSERT_TRUE(RunUntil([&] { return content.IsDownloaded<HudButtonSponsoringContentProvider>(); }));
    const auto path = cache.GetCachedPath(iconUrl);
    ASSERT_TRUE(path);
    EXPECT_EQ(fs::file_size(*path), fs::file_size(Content() / "sponsor" / "hud_icon.png"));
    const auto sprite = cache.GetCachedSprite(iconUrl);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 64, 32}));

    // The sponsor changes the icon to a file that is not an image: it downloads, and shows nothing.
    auto& family = container.Resolve<server::ConfigContainer>();
    ASSERT_TRUE(family.FromJson(server::ConfigRecordText(*HudIconAt(brokenUrl))));
    container.Resolve<server::HybridConfigManager>().OnConfigUpdated.Invoke(std::type_index(typeid(server::SponsorConfig)));
    ASSERT_EQ(provider.GetKeys(), std::set<std::string>{brokenUrl});
    content.CheckForUpdates();
    ASSERT_TRUE(RunUntil([&] { return cache.GetCachedPath(brokenUrl).has_value() &&
                                      content.IsDownloaded<HudButtonSponsoringContentProvider>(); }));
    log.clear();
    EXPECT_EQ(cache.GetCachedTexture(brokenUrl), nullptr);
    EXPECT_EQ(cache.GetCachedSprite(brokenUrl), nullptr);
    EXPECT_TRUE(std::ranges::any_of(log, [&](const std::string& m) { return m.find("\"" + brokenUrl + "\"") != std::string::npos; }))
        << "the log names the URL";
    content.Dispose();
  }
  hud.Dispose();
  app::LogHelper::SetSink(previousSink);
}

INSTANTIATE_TEST_SUITE_P(Transports, SponsoredHudIconDownloadTest,
                         ::testing::Values(Transport::GameServerOnLoopback, Transport::InProcessFolder),
                         [](const ::testing::TestParamInfo<Transport>& info) {
                           return info.param == Transport::GameServerOnLoopback ? "GameServerOnLoopback" : "InProcessFolder";
                         });

}  // namespace
}  // namespace tilvane::economy
