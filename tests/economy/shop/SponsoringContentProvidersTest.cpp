// The sponsored placements' content providers over the sponsors' configuration of a test container: what
// each asks to download, at which priority and under which key-set id, while its placement runs, and that
// nothing is asked for without the configuration, outside the placement's time or without its entry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "economy/shop/HudButtonSponsoringContentProvider.h"
#include "economy/shop/HudButtonSponsoringManager.h"
#include "economy/shop/LetterSponsoringContentProvider.h"
#include "economy/shop/LetterSponsoringManager.h"
#include "economy/shop/LuckyWheelSponsoringContentProvider.h"
#include "economy/shop/LuckyWheelSponsoringManager.h"
#include "economy/shop/SponsoringInstaller.h"
#include "economy/shop/TaskListBannerSponsoringContentProvider.h"
#include "economy/shop/TaskListBannerSponsoringManager.h"
#include "economy/shop/TaskListSideBannerSponsoringContentProvider.h"
#include "economy/shop/TaskListSideBannerSponsoringManager.h"
#include "economy/shop/VideoAdSponsoringContentProvider.h"
#include "economy/shop/VideoAdSponsoringManager.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Clock.h"
#include "platform/di/DiContainer.h"
#include "server/ConfigCacheProvider.h"
#include "server/HybridConfigManager.h"
#include "server/HybridConfigsConfig.h"
#include "server/RemoteConfigProvider.h"
#include "server/RemoteContentProvider.h"
#include "server/ServerData.h"
#include "server/SponsorConfigContainer.h"
#include "support/ShippedSponsorConfig.h"

namespace tilvane::economy {
namespace {

// Checks the sponsored placements' providers and managers by comparing what they answer with a
// configuration built in the test. Start() puts a configuration into a new container, installs the
// sponsoring objects and initializes the managers; the providers then answer from their managers.
// Stop() disposes the managers and must come before another Start(). A change during a run takes
// two steps, reading the new text into the configuration family and raising OnConfigUpdated. Time
// comes from a manual clock that no test moves, so a placement's window is open or closed for the
// whole run.
constexpr std::int64_t kNow = 1767225600;  // the manual clock's start
// The URLs are compared as text; no test here fetches them.
const std::string kBase = "http://127.0.0.1:7351/sponsor/";

// Every placement running from an hour ago for a day, each with its downloads.
std::shared_ptr<server::SponsorConfig> EveryPlacement() {
  auto config = std::make_shared<server::SponsorConfig>();
  // One window for all six placements, from one hour before kNow to 20 hours after it.
  const server::SponsoringTimingConfig running{kNow - 3600, kNow + 20 * 3600, 0};
  config->hudButtonSponsoringConfig.emplace();
  config->hudButtonSponsoringConfig->timing = running;
  config->hudButtonSponsoringConfig->hudIconImageUrl = kBase + "hud_icon.png";
  config->letterSponsoringConfig.emplace();
  config->letterSponsoringConfig->timing = running;
  // Two letters with three pictures between them: the second has no background, which must not add
  // an empty key to the set.
  config->letterSponsoringConfig->sponsorLetters.resize(2);
  config->letterSponsoringConfig->sponsorLetters[0].imageOnLetterUrl = kBase + "letter_a.png";
  config->letterSponsoringConfig->sponsorLetters[0].backgroundLetterImageUrl = kBase + "letter_back.png";
  config->letterSponsoringConfig->sponsorLetters[1].imageOnLetterUrl = kBase + "letter_b.png";  // no background
  config->taskListBannerSponsoringConfig.emplace();
  config->taskListBannerSponsoringConfig->timing = running;
  config->taskListBannerSponsoringConfig->items = {{kBase + "banner.png"}};
  config->taskListSideBannerSponsoringConfig.emplace();
  config->taskListSideBannerSponsoringConfig->timing = running;
  config->taskListSideBannerSponsoringConfig->items = {{kBase + "side_banner.png"}};
  config->videoAdSponsoringConfig.emplace();
  config->videoAdSponsoringConfig->timing = running;
  config->videoAdSponsoringConfig->items = {{kBase + "spring_clip.mp4"}};
  config->luckyWheelSponsoringConfig.emplace();
  config->luckyWheelSponsoringConfig->timing = running;
  config->luckyWheelSponsoringConfig->titleText = "Spring wheel";
  config->luckyWheelSponsoringConfig->titleImageUrl = kBase + "wheel_title.png";
  config->luckyWheelSponsoringConfig->boardImageUrl = kBase + "wheel_board.png";
  config->luckyWheelSponsoringConfig->luckyWheelConfigs.steps.resize(1);
  // A reference into the step just made; resizing steps after this line would leave it dangling.
  auto& fields = config->luckyWheelSponsoringConfig->luckyWheelConfigs.steps[0].fields;
  fields.resize(2);
  // Field 0 keeps its defaults and has no pictures, so the wheel asks for four downloads: the
  // title, the board, and this field's icon and prize.
  fields[1].fieldType = app::FieldType::Custom;
  fields[1].customIconUrl = kBase + "prize_icon.png";
  fields[1].customRewardImageUrl = kBase + "prize.png";
  return config;
}

// Each Start() makes a container of its own, while the clock and the sponsors' configuration asset
// are shared by all the runs of a test.
class SponsoringContentProvidersTest : public ::testing::Test {
 protected:
  SponsoringContentProvidersTest() { async::Scheduler::Main().Reset(); }
  ~SponsoringContentProvidersTest() override {
    // The managers are disposed while their container still exists, since Stop() resolves them
    // from it. The check covers a test that never started.
    if (container) Stop();
    container.reset();
    async::Scheduler::Main().Reset();
  }

  // A run of the game over the configuration: the sponsoring installer's objects, the managers started.
  void Start(std::shared_ptr<server::SponsorConfig> config) {
    // Set before the managers are initialized below, which is when they first look at it. A null
    // configuration is allowed and stands for having none.
    sponsors.asset->config = std::move(config);
    container = std::make_unique<di::DiContainer>();
    auto& c = *container;
    sponsors.Bind(c);
    c.Install<SponsoringInstaller>();
    ForEachManager([](server::BaseSponsoringManager& m) { m.Initialize(); });
  }
  // Leaves the container in place, so references into it stay valid until the next Start() or the
  // destructor replaces it.
  void Stop() {
    ForEachManager([](server::BaseSponsoringManager& m) { m.Dispose(); });
  }
  // Lists the managers by type. A new placement's manager has to be added here, or Start() does
  // not initialize it and Stop() does not dispose it.
  void ForEachManager(const std::function<void(server::BaseSponsoringManager&)>& f) {
    f(container->Resolve<HudButtonSponsoringManager>());
    f(container->Resolve<LetterSponsoringManager>());
    f(container->Resolve<VideoAdSponsoringManager>());
    f(container->Resolve<TaskListSideBannerSponsoringManager>());
    f(container->Resolve<TaskListBannerSponsoringManager>());
    f(container->Resolve<LuckyWheelSponsoringManager>());
  }
  // The container owns the providers, so the pointers hold until it is replaced. They come in the
  // order of their bindings, which the first test relies on.
  std::vector<server::RemoteContentProvider*> Providers() { return container->ResolveAll<server::RemoteContentProvider>(); }

  core::ManualClock clock;
  // Declared after the clock it puts in place, so it is built after the clock and gone before it.
  core::ScopedClock clockScope{clock};
  tilvane::testing::ShippedSponsorConfig sponsors;
  std::unique_ptr<di::DiContainer> container;
};

// Each provider in the installer's order, with what it asks for while every placement runs.
TEST_F(SponsoringContentProvidersTest, EachRunningPlacementAsksForItsDownloadsAtItsPriority) {
  Start(EveryPlacement());
  struct Expected {
    // A reference is fine here, because type_info objects last for the whole program.
    const std::type_info& type;
    int priority;
    std::set<std::string> keys;
    std::optional<std::string> keySetId;  // unset: the sponsors' whole configuration
  };
  // Where the id is unset, a provider with several pictures is known by the whole configuration's
  // text; those with one download use its URL. The keys are sets, so the order written here does
  // not matter.
  const std::vector<Expected> expected = {
      {typeid(HudButtonSponsoringContentProvider), 90, {kBase + "hud_icon.png"}, kBase + "hud_icon.png"},
      {typeid(LetterSponsoringContentProvider),
       80,
       {kBase + "letter_a.png", kBase + "letter_b.png", kBase + "letter_back.png"},
       std::nullopt},
      {typeid(VideoAdSponsoringContentProvider), 50, {kBase + "spring_clip.mp4"}, kBase + "spring_clip.mp4"},
      {typeid(TaskListSideBannerSponsoringContentProvider), 80, {kBase + "side_banner.png"}, kBase + "side_banner.png"},
      {typeid(TaskListBannerSponsoringContentProvider), 80, {kBase + "banner.png"}, kBase + "banner.png"},
      {typeid(LuckyWheelSponsoringContentProvider),
       30,
       {kBase + "wheel_title.png", kBase + "wheel_board.png", kBase + "prize_icon.png", kBase + "prize.png"},
       std::nullopt},
  };
  const auto providers = Providers();
  // Must stop the test on a mismatch, because the loop below indexes the providers by the length
  // of the expected list.
  ASSERT_EQ(providers.size(), expected.size());
  const std::string wholeConfig = server::ConfigRecordText(*sponsors.asset->config);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].type.name());
    server::RemoteContentProvider& provider = *providers[i];
    // On a reference, typeid gives the type of the actual object; applied to the pointer it would
    // give the pointer's own type and match nothing.
    EXPECT_EQ(typeid(provider), expected[i].type) << "registered in the installer's order";
    EXPECT_EQ(provider.GetRemoteContentType(), server::RemoteContentType::Http);
    EXPECT_EQ(provider.GetPriority(), expected[i].priority);
    EXPECT_EQ(provider.GetKeys(), expected[i].keys);
    // An optional compared with a string, so a provider that returned no id at all would fail here
    // too.
    EXPECT_EQ(provider.GetKeySetIdentifier(), expected[i].keySetId.value_or(wholeConfig));
  }
}

// Without the configuration, outside the placements' time, without their entries, or with entries whose
// downloads are all empty, nothing is asked for: every provider counts as downloaded.
TEST_F(SponsoringContentProvidersTest, NothingIsAskedForWhileAPlacementHasNothingToShow) {
  struct Case {
    const char* name;
    // A function and not a ready object, so each case builds its own configuration and edits in
    // one do not reach another.
    std::function<std::shared_ptr<server::SponsorConfig>()> config;
  } cases[] = {
      {"no sponsors' configuration", [] { return nullptr; }},
      {"no entries", [] { return std::make_shared<server::SponsorConfig>(); }},
      {"every placement over",
       [] {
         auto config = EveryPlacement();
         // Closed one hour before kNow, while the entries and their URLs stay, so it is the time
         // alone that silences the providers.
         const server::SponsoringTimingConfig over{kNow - 7200, kNow - 3600, 0};
         config->hudButtonSponsoringConfig->timing = over;
         config->letterSponsoringConfig->timing = over;
         config->taskListBannerSponsoringConfig->timing = over;
         config->taskListSideBannerSponsoringConfig->timing = over;
         config->videoAdSponsoringConfig->timing = over;
         config->luckyWheelSponsoringConfig->timing = over;
         return config;
       }},
      {"nothing to download",
       [] {
         auto config = EveryPlacement();
         config->hudButtonSponsoringConfig->hudIconImageUrl.clear();
         // One letter without any URL, which differs from having no letters.
         config->letterSponsoringConfig->sponsorLetters = {server::SponsorLetterConfig{}};
         // An item with an empty URL, while the side banner on the next line has no items at all;
         // neither may produce a key.
         config->taskListBannerSponsoringConfig->items = {{""}};
         config->taskListSideBannerSponsoringConfig->items.clear();
         config->videoAdSponsoringConfig->items = {{""}};
         // Replaces the wheel's whole entry, its timing included; the other five placements keep
         // their running window and lose just their URLs.
         config->luckyWheelSponsoringConfig = server::LuckyWheelSponsoringConfig{};
         return config;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case has no run to end yet. Later ones must dispose the managers before Start()
    // replaces the container.
    if (container) Stop();
    Start(c.config());
    for (server::RemoteContentProvider* provider : Providers()) {
      SCOPED_TRACE(typeid(*provider).name());
      // The failure message names both the case and the provider, through the two traces.
      EXPECT_TRUE(provider->GetKeys().empty());
    }
  }
}

// The sponsor's wheel reads its entry while it runs: its title and its own wheel; its pictures are none until
// downloaded, and so is its content (the wheel keeps to the game's until then). Over, it reads nothing.
TEST_F(SponsoringContentProvidersTest, TheSponsorsWheelGivesItsEntryOnlyWhileItRuns) {
  Start(EveryPlacement());
  auto& wheel = container->Resolve<LuckyWheelSponsoringManager>();
  ASSERT_TRUE(wheel.IsActive());
  ASSERT_NE(wheel.config(), nullptr);
  EXPECT_EQ(wheel.config()->titleText, "Spring wheel");
  EXPECT_EQ(wheel.config()->luckyWheelConfigs.steps.at(0).fields.size(), 2u);
  EXPECT_EQ(wheel.GetTitleImage(), nullptr) << "not downloaded";
  // Step 0, field 1 is the field that has a prize picture, so the null comes from the missing
  // download and not from a missing URL.
  EXPECT_EQ(wheel.GetRewardImage(0, 1), nullptr);
  // There is one step, so index 3 is past the end, and -1 below is before the first field. Both
  // must give null rather than throw or read outside the lists.
  EXPECT_EQ(wheel.GetIconImage(3, 0), nullptr) << "no such step";
  EXPECT_EQ(wheel.GetIconImage(0, -1), nullptr);
  EXPECT_FALSE(wheel.IsContentReady());

  // The sponsor's record read from its text, as the server sends it.
  auto renamed = EveryPlacement();
  renamed->luckyWheelSponsoringConfig->titleText = "Summer wheel";
  renamed->luckyWheelSponsoringConfig->luckyWheelConfigs.steps[0].fields[1].customRewardMessage = "A cinema ticket";
  // The text goes straight into the family, so the test raises the update event itself on the next
  // line to let the managers take it up.
  ASSERT_TRUE(container->Resolve<server::ConfigContainer>().FromJson(server::ConfigRecordText(*renamed)));
  container->Resolve<server::HybridConfigManager>().OnConfigUpdated.Invoke(std::type_index(typeid(server::SponsorConfig)));
  // Asked for again rather than kept from before the update, since the new record may be a
  // different object.
  ASSERT_NE(wheel.config(), nullptr);
  EXPECT_EQ(wheel.config()->titleText, "Summer wheel");
  // The field's type and message must survive being written as text and read back, not just the
  // title.
  EXPECT_EQ(wheel.config()->luckyWheelConfigs.steps[0].fields[1].fieldType, app::FieldType::Custom);
  EXPECT_EQ(wheel.config()->luckyWheelConfigs.steps[0].fields[1].customRewardMessage, "A cinema ticket");
  // Ends the first run. The wheel reference above belongs to the container that the next Start()
  // replaces, so the ended wheel is resolved anew.
  Stop();

  auto over = EveryPlacement();
  over->luckyWheelSponsoringConfig->timing = {kNow - 7200, kNow - 3600, 0};
  Start(over);
  auto& ended = container->Resolve<LuckyWheelSponsoringManager>();
  EXPECT_FALSE(ended.IsActive());
  // A null entry, although the configuration still holds one with pictures: the manager hides it
  // once the window has closed, and PictureUrls() is empty for the same reason.
  EXPECT_EQ(ended.config(), nullptr);
  EXPECT_TRUE(ended.PictureUrls().empty());
}

TEST_F(SponsoringContentProvidersTest, KeySetIdsChangeWithWhatIsWanted) {
  // Starts without a configuration, to compare what the providers give as an id when there is
  // nothing to ask for.
  Start(nullptr);
  auto& video = container->Resolve<VideoAdSponsoringManager>();
  // Made directly over the container's manager, so the test can call it as its own type without
  // searching the provider list.
  VideoAdSponsoringContentProvider videoProvider(video);
  EXPECT_EQ(videoProvider.GetKeySetIdentifier(), std::nullopt) << "no video selected: read at every check";
  LetterSponsoringContentProvider letterProvider(container->Resolve<LetterSponsoringManager>());
  // An empty id, not a missing one as for the video: it is a value that later checks can compare
  // with, and it differs from any id that has content.
  EXPECT_EQ(letterProvider.GetKeySetIdentifier(), std::string());
  HudButtonSponsoringContentProvider hudProvider(container->Resolve<HudButtonSponsoringManager>());
  EXPECT_EQ(hudProvider.GetKeySetIdentifier(), std::string());
  // The three providers above refer to managers of this container, so they are not used after the
  // next Start().
  Stop();

  Start(EveryPlacement());
  LetterSponsoringContentProvider letters(container->Resolve<LetterSponsoringManager>());
  // The letters' id is the text of the whole configuration, so it is kept here to compare with the
  // one after the update.
  const auto before = letters.GetKeySetIdentifier();
  // An update of the family, read from its text, that changes only the HUD icon still changes the letters' id.
  auto updated = EveryPlacement();
  // The letters' own entry stays the same, which separates a change of their id from a change of
  // their keys.
  updated->hudButtonSponsoringConfig->hudIconImageUrl = kBase + "hud_icon_summer.png";
  auto& family = container->Resolve<server::ConfigContainer>();
  ASSERT_TRUE(family.FromJson(server::ConfigRecordText(*updated)));
  container->Resolve<server::HybridConfigManager>().OnConfigUpdated.Invoke(std::type_index(typeid(server::SponsorConfig)));
  EXPECT_NE(letters.GetKeySetIdentifier(), before);
  HudButtonSponsoringContentProvider hud(container->Resolve<HudButtonSponsoringManager>());
  // The new URL among the keys shows that the update reached the managers, so the changed id above
  // is not the only sign of it.
  EXPECT_EQ(hud.GetKeys(), std::set<std::string>{kBase + "hud_icon_summer.png"});
}

}  // namespace
}  // namespace tilvane::economy
