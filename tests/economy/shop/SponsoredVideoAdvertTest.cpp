// The sponsor's video as a rewarded advert: the running video placement's selected video is downloaded from
// the in-process content folder, and the Sponsoring advert network plays it in the video player stand-in. A
// video watched to its end rewards, one closed early does not, one that cannot play fails; the end is passed
// on once; without a downloaded video the network serves no adverts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/services/AsyncManager.h"
#include "app/services/CacheManager.h"
#include "economy/shop/SponsoringInstaller.h"
#include "economy/shop/VideoAdSponsoringContentProvider.h"
#include "economy/shop/VideoAdSponsoringManager.h"
#include "economy/shop/VideoAdSponsoringNetworkManager.h"
#include "platform/async/Scheduler.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/services/LocalContentHttpClient.h"
#include "platform/services/VideoPlayerSandbox.h"
#include "server/HttpDownloadAdapter.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentManager.h"
#include "server/SponsorConfigContainer.h"
#include "storage/PlayerPrefsManager.h"
#include "support/FixedKeyStore.h"
#include "support/Harness.h"
#include "support/RealTimeFrames.h"
#include "support/ShippedSponsorConfig.h"
#include "support/TestSecurity.h"

namespace tilvane::economy {
namespace {

namespace fs = std::filesystem;
using Outcome = services::VideoPlayerSandbox::Outcome;
using Result = AdNetworkSdkManager::RewardedAdResult;

// Plays a sponsor's video from its configuration entry to the advert's result, with the test
// deciding when and how playback ends. Start() binds the configuration, the cache and the player
// into a container, then waits until the content manager has fetched what the video's provider
// asks for. From then on the network finds the cached file, hands it to the player and turns the
// player's outcome into one result. Show() collects the results of one request in a list that
// keeps filling after the call has returned.
constexpr std::int64_t kNow = 1767225600;  // the harness clock's start
// The prefix that the in-process client maps to the content folder: the rest,
// "sponsor/spring_clip.mp4", is the path below it, so no server has to listen there.
const std::string kBase = "http://127.0.0.1:7351/content/";

// The entry and its URL are there in both cases; just the window differs. Running spans from one
// hour before kNow to 20 hours after it, and not running ended one hour before kNow.
std::shared_ptr<server::SponsorConfig> VideoRunning(bool running) {
  auto config = std::make_shared<server::SponsorConfig>();
  config->videoAdSponsoringConfig.emplace();
  config->videoAdSponsoringConfig->timing = running ? server::SponsoringTimingConfig{kNow - 3600, kNow + 20 * 3600, 0}
                                                    : server::SponsoringTimingConfig{kNow - 7200, kNow - 3600, 0};
  config->videoAdSponsoringConfig->items = {{kBase + "sponsor/spring_clip.mp4"}};
  return config;
}

class SponsoredVideoAdvertTest : public ::testing::Test {
 protected:
  SponsoredVideoAdvertTest() {
    async::Scheduler::Main().Reset();
    fs::create_directories(harness.DataDir() / "content" / "sponsor");
    // Plain text is enough, since the tests look at which file is played and how it ends, not at
    // pictures.
    std::ofstream(harness.DataDir() / "content" / "sponsor" / "spring_clip.mp4", std::ios::binary) << "a short clip";
    player = &engine::GameObject::Create("VideoPlayer").AddComponent<services::VideoPlayerSandbox>();
    // Without an automatic outcome the video plays until the test calls Finish(), so the "still
    // playing" checks do not depend on time.
    player->SetAutomatic(std::nullopt);
  }
  ~SponsoredVideoAdvertTest() override {
    // Both are null if the test ended before Start() made them. The content manager goes first,
    // because its provider reads the video manager.
    if (content) content->Dispose();
    if (video) video->Dispose();
    async::Scheduler::Main().Reset();
  }

  // The game's sponsoring objects over the configuration, the video downloaded when it is wanted.
  void Start(std::shared_ptr<server::SponsorConfig> config) {
    sponsors.asset->config = std::move(config);
    sponsors.Bind(container);
    container.Install<SponsoringInstaller>();
    container.Bind<server::HttpDownloadAdapter>().FromInstance(cache);
    container.Bind<services::VideoPlayerSandbox>().FromInstance(*player);
    container.Bind<VideoAdSponsoringNetworkManager>().AsSingle();
    video = &container.Resolve<VideoAdSponsoringManager>();
    // Done before the provider is made and asked, so that the manager has already looked at the
    // configuration when the download is chosen.
    video->Initialize();
    network = &container.Resolve<VideoAdSponsoringNetworkManager>();
    provider = std::make_unique<VideoAdSponsoringContentProvider>(*video);
    content = std::make_unique<server::RemoteContentManager>(cache, downloads, std::vector<server::RemoteContentProvider*>{provider.get()});
    content->Initialize();
    // Needs real time as well as frames to finish. With no running video nothing is wanted, which
    // counts as downloaded, so the wait ends for that case too.
    ASSERT_TRUE(tilvane::testing::RunUntilInRealTime(
        harness, [&] { return content->IsDownloaded<VideoAdSponsoringContentProvider>(); }));
  }
  // Returns a copy of what arrived during the call: empty while the video plays, one entry when
  // the request failed at once. Later results are seen through last.
  std::vector<Result> Show() {
    auto results = std::make_shared<std::vector<Result>>();
    // The callback shares ownership of the list, so a result that comes after a newer Show() still
    // has somewhere to go.
    network->ShowRewardedAd("FreeLife", nullptr, [results](Result r) { results->push_back(r); });
    last = results;
    return *results;
  }

  // Declared first because the HTTP client below takes its folder from it. The preferences, the
  // files, the cache and the downloads follow in the order in which each uses the ones before.
  tilvane::testing::Harness harness;
  services::VideoPlayerSandbox* player = nullptr;
  services::LocalContentHttpClient http{kBase, harness.DataDir() / "content"};
  storage::PlayerPrefsManager prefs{tilvane::testing::TestSecurity(), nullptr};
  tilvane::testing::FixedKeyStore keys;
  app::CacheManager files{keys};
  server::HttpDownloadAdapter cache{files, prefs, http, 5};
  app::AsyncManager async;
  server::RemoteContentDownloadManager downloads{nullptr, &cache, async};
  tilvane::testing::ShippedSponsorConfig sponsors;
  di::DiContainer container;
  // Owned by the container, as is the network below; both stay null until Start().
  VideoAdSponsoringManager* video = nullptr;
  VideoAdSponsoringNetworkManager* network = nullptr;
  std::unique_ptr<VideoAdSponsoringContentProvider> provider;
  std::unique_ptr<server::RemoteContentManager> content;
  std::shared_ptr<std::vector<Result>> last;
};

TEST_F(SponsoredVideoAdvertTest, TheDownloadedVideoPlaysAsARewardedAdvertThatEndsOnce) {
  Start(VideoRunning(true));
  ASSERT_TRUE(network->ServesRewardedAdverts());
  EXPECT_EQ(network->Network(), storage::AdNetwork::Sponsoring);

  struct Case {
    const char* name;
    Outcome outcome;
    bool rewarded;
    AdErrorType error;
  } cases[] = {{"watched to its end", Outcome::Completed, true, AdErrorType::None},
               {"closed early", Outcome::Skipped, false, AdErrorType::None},
               {"could not play", Outcome::Failed, false, AdErrorType::InternalError}};
  // The three cases share one network and one player, so each also shows that the advert before it
  // left nothing behind that blocks the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show();
    ASSERT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->PlayedFiles().back(), fs::path(*network->VideoFile()));
    EXPECT_TRUE(last->empty()) << "still playing";
    player->Finish(c.outcome);
    // A second, completed end after the real one. If it were passed on, the list would hold two
    // results, and the video closed early would end up rewarded.
    player->Finish(Outcome::Completed);
    ASSERT_EQ(last->size(), 1u) << "ends once";
    EXPECT_EQ(last->front().rewarded, c.rewarded);
    EXPECT_EQ(last->front().error, c.error);
  }

  // A second request while one plays fails at once; the first still ends on its own.
  Show();
  // Kept aside because the next Show() points last at a new list.
  const auto first = last;
  // The refusal comes within the call, so the returned copy already holds it. The Finish() below
  // then ends the first video, whose list must hold its own reward and nothing else.
  EXPECT_EQ(Show(), (std::vector<Result>{{false, AdErrorType::InternalError}}));
  player->Finish(Outcome::Completed);
  EXPECT_EQ(first->size(), 1u);
  EXPECT_TRUE(first->front().rewarded);

  // Left alone, the player ends the video completed after its playing time.
  player->SetAutomatic(Outcome::Completed, 0.5f);
  // After 0.25 seconds of the 0.5 nothing may have arrived; a further 0.5 makes 0.75, past the
  // end, and the reward is there without a call to Finish().
  Show();
  harness.RunFor(0.25);
  EXPECT_TRUE(last->empty());
  harness.RunFor(0.5);
  EXPECT_EQ(*last, (std::vector<Result>{{true, AdErrorType::None}}));
}

TEST_F(SponsoredVideoAdvertTest, WithoutARunningVideoTheNetworkServesNoAdverts) {
  Start(VideoRunning(false));
  EXPECT_FALSE(network->ServesRewardedAdverts());
  // NoFill, not the InternalError of a video that could not play: callers can tell having no
  // advert from a failed one. The empty list below shows that the player was not touched.
  EXPECT_EQ(Show(), (std::vector<Result>{{false, AdErrorType::NoFill}}));
  EXPECT_TRUE(player->PlayedFiles().empty());
}

}  // namespace
}  // namespace tilvane::economy
