// A sponsored story task delivered by download, over the content served in process: when it is offered, how
// its downloads make it ready, that the map plays it once until a new run of the placement, that its file
// goes when the placement ends, and that a downloaded task that is not a playable task is never offered.
#include "meta/remote_tasks/RemoteTaskManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "analytics/EventEmitterFamilies.h"
#include "analytics/ISponsoringEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/config/SecurityConfig.h"
#include "app/services/AsyncManager.h"
#include "app/services/CacheManager.h"
#include "app/services/LogHelper.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"
#include "meta/remote_tasks/RemoteTaskActionHandler.h"
#include "meta/remote_tasks/RemoteTaskContentProvider.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Clock.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Png.h"
#include "platform/render/Texture2D.h"
#include "platform/services/LocalContentHttpClient.h"
#include "server/ConfigCacheProvider.h"
#include "server/HttpDownloadAdapter.h"
#include "server/HybridConfigManager.h"
#include "server/RemoteConfigProvider.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentManager.h"
#include "server/ServerData.h"
#include "server/SponsorConfigContainer.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SponsoringData.h"
#include "storage/TasksData.h"
#include "support/FixedKeyStore.h"
#include "support/Harness.h"
#include "support/ReadyContentAdapter.h"
#include "support/ShippedSponsorConfig.h"
#include "support/TestSecurity.h"

namespace tilvane::meta {
namespace {

namespace fs = std::filesystem;

// The HTTP client maps this prefix onto the served folder, so a file written there under a name is
// what the URL with that name delivers.
constexpr const char* kBase = "http://localhost/sponsor/";
const std::string kTaskUrl = std::string(kBase) + "story_task.json";
// The constructor serves only the task file. The background stays absent until a test writes it,
// which is how a download that keeps failing is set up.
const std::string kBackgroundUrl = std::string(kBase) + "story_background.png";
constexpr std::int64_t kNow = 1767225600;  // the manual clock's start
constexpr std::int64_t kDay = 24 * 60 * 60;

// A task with a web page to open: a dialog, then the sponsor's page.
constexpr const char* kTaskFile = R"({"number":9001,"firstPart":{"steps":[
  {"type":2},{"type":20,"url":"https://sponsor.example/spring"}]}})";

// Keeps each reported id with its link flag, so a test can check both the values and that the
// event came exactly once.
class RecordingSponsoring final : public analytics::ISponsoringEventEmitter {
 public:
  void OnRemoteTaskSeen(std::int32_t taskId, bool hasLink) override { seen.push_back({taskId, hasLink}); }
  std::vector<std::pair<int, bool>> seen;
};

// The map's task manager as far as playing a handed-over task: it records what it was asked to play.
class RecordingTaskManager final : public TaskManager {
 public:
  // Points the base class at this object's own data. The constructor body runs after the members
  // are built, so _data already exists when its address is taken.
  RecordingTaskManager() { _taskData = &_data; }
  void InitializeTaskManager() override {}
  int GetLastDoneTaskNumber() override { return 0; }
  void SetLastDoneTaskNumber(int) override {}
  // Returns a reference, so the empty list has to be a member and not a temporary; the next
  // override shares it.
  const std::vector<int>& GetOutOfOrderDoneTasks() override { return _none; }
  const std::vector<int>& GetInCompleteDoublePartTasks() override { return _none; }
  int GetRelatedResourceCount() override { return 0; }
  bool IsRelatedTaskContext(TaskContext) override { return true; }
  int GetObjectVariationIndex(const std::string&) override { return 0; }
  void SetObjectVariation(const std::string&, int, bool) override {}
  void SetObjectVariation(const std::string&, const std::string&, bool) override {}
  bool HasObjectVariation(const std::string&) override { return false; }
  std::vector<const TaskModel*> GetAllTasks() override { return {}; }

  std::vector<int> played;

 protected:
  // A task handed over for playing ends up here. Only its number is kept and no step is run.
  void StartContextTask(const TaskModel& taskModel) override { played.push_back(taskModel.number); }
  TaskModelRules GetTaskModelRules() override { return {}; }
  void AddIncompleteTask(int) override {}
  void RemoveIncompleteTask(int) override {}
  void AddOutOfOrderDoneTask(const TaskModel&) override {}
  void RemoveOutOfOrderDoneTask(int) override {}
  void ConsumeTaskResource(const TaskPart&) override {}

 private:
  TaskData _data;
  std::vector<int> _none;
};

std::string PngBytes(const fs::path& folder) {
  const fs::path path = folder / "made.png";
  // 8 by 4 pixels at four bytes each make 128 bytes, all set to 180. The width of 8 is what the
  // background test looks for after the download.
  render::Bitmap image{8, 4, std::vector<std::uint8_t>(8 * 4 * 4, 180)};
  EXPECT_TRUE(render::Png::Write(path, image));
  // The encoder writes to a path, so the bytes are read back from disk. Binary mode keeps them
  // unchanged on platforms that translate line ends.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RemoteTaskTest : public ::testing::Test {
 protected:
  // The main scheduler is shared by the whole process and is reset so that work left by an earlier
  // test cannot run in this one. The starting state, level 15, last task 7 and build 120, lies
  // inside every range that Configure sets, so a test needs to move only the value it is about.
  RemoteTaskTest() {
    async::Scheduler::Main().Reset();
    // The folder must exist before Serve, because opening an output file does not create its
    // directory.
    fs::create_directories(Served());
    Serve("story_task.json", kTaskFile);
    build.versionCode = 120;
    Configure([](server::RemoteTaskConfig&) {});
    AtProgress(15, 7);
  }
  // Teardown goes from the user to the used: the manager is disposed while the container and the
  // services it was bound to still exist, then the remote content, then the container. The
  // scheduler is reset last, so nothing still queued runs against members about to be destroyed. A
  // test that never called Start has no container, hence the check.
  ~RemoteTaskTest() override {
    if (container) container->Resolve<RemoteTaskManager>().Dispose();
    remote.Dispose();
    container.reset();
    async::Scheduler::Main().Reset();
  }

  fs::path Served() const { return harness.DataDir() / "served"; }
  void Serve(const std::string& name, const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // when Serve returns.
    std::ofstream(Served() / name, std::ios::binary) << bytes;
  }
  // Levels 10 to 20 and tasks 5 to 9, running for a day from an hour ago and again every week.
  void Configure(const std::function<void(server::RemoteTaskConfig&)>& change) {
    // Builds a new configuration on each call and swaps the shared pointer, leaving an earlier one
    // untouched for whoever still holds it. The valid defaults are filled in first, so the
    // callback states only what a test wants different. Tests call it before Start.
    auto config = std::make_shared<server::SponsorConfig>();
    server::RemoteTaskConfig& task = config->remoteTaskConfig;
    task.minVersionCode = 100;
    task.timing = {kNow - 3600, kNow - 3600 + kDay, 7};
    // 77 identifies the placement and is what gets marked as seen; the task inside the downloaded
    // file has its own number, 9001.
    task.remoteTask = {77, kTaskUrl, {}};
    task.minLevel = 10;
    task.maxLevel = 20;
    task.minTaskNumber = 5;
    task.maxTaskNumber = 9;
    change(task);
    sponsors.asset->config = config;
  }
  void AtProgress(int level, int lastDoneTask) {
    prefs->CoreGameData->SetCurrentLevel(level);
    prefs->TasksData->SetLastDoneTaskNumber(lastDoneTask);
  }

  // A run of the game: the placement's manager over the fixture's configuration, started.
  RemoteTaskManager& Start() {
    // Replaces the container of an earlier run. A test that starts twice disposes the old manager
    // first, while its container is still there to resolve it.
    container = std::make_unique<di::DiContainer>();
    auto& c = *container;
    // FromInstance binds the fixture's own objects, so preferences, cached files and recorded
    // events carry over when a test starts a second run.
    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::BuildConfigs>().FromInstance(build);
    sponsors.Bind(c);
    c.Bind<server::HttpDownloadAdapter>().FromInstance(http);
    c.Bind<server::RemoteContentManager>().FromInstance(remote);
    c.Bind<server::RemoteContentDownloadManager>().FromInstance(downloads);
    analytics::BindEventEmitterFamilies(c);
    c.Bind<analytics::ISponsoringEventEmitter>().FromInstance(sponsoring);
    // One shared instance, which lets the destructor and the tests resolve the very manager that
    // was started here.
    c.Bind<RemoteTaskManager>().AsSingle();
    RemoteTaskManager& manager = c.Resolve<RemoteTaskManager>();
    // The content manager was given this provider when the fixture was built, before there was any
    // task manager. This call joins the two, and it comes before Initialize so the provider is
    // connected when the manager starts.
    provider.SetRemoteTaskManager(manager);
    action = std::make_unique<RemoteTaskActionHandler>(manager, tasks);
    manager.Initialize();
    return manager;
  }
  bool Ready(RemoteTaskManager& manager) {
    // Remote content starts only here, which lets a test look at the state before any download.
    remote.Initialize();
    return harness.RunUntil([&] { return manager.IsContentReady(); }, 3000);
  }

  // Declaration order matters below: each object is built after the ones it is handed, and
  // destroyed before them. The download adapter needs the file cache, the preferences and the
  // client; the content manager needs the download manager and the provider's address.
  tilvane::testing::Harness harness;
  core::ManualClock clock;
  // Puts the manual clock in place for the fixture's lifetime, so time in these tests moves when a
  // test sets it.
  core::ScopedClock clockScope{clock};
  app::SecurityConfig security = tilvane::testing::TestSecurity();
  std::unique_ptr<storage::PlayerPrefsManager> prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
  app::BuildConfigs build;
  tilvane::testing::ShippedSponsorConfig sponsors;
  tilvane::testing::FixedKeyStore keys;
  app::CacheManager files{keys};
  services::LocalContentHttpClient client{kBase, Served()};
  server::HttpDownloadAdapter http{files, *prefs, client, 5};
  tilvane::testing::ReadyContentAdapter bundles;
  app::AsyncManager async;
  server::RemoteContentDownloadManager downloads{&bundles, &http, async};
  RemoteTaskContentProvider provider;
  server::RemoteContentManager remote{bundles, downloads, {&provider}};
  RecordingSponsoring sponsoring;
  RecordingTaskManager tasks;
  std::unique_ptr<di::DiContainer> container;
  std::unique_ptr<RemoteTaskActionHandler> action;
};

TEST_F(RemoteTaskTest, TheTaskIsOfferedOnlyInsideBothRangesOnANewEnoughBuildWhileItsTimeRuns) {
  // The rows sit on the edges of each range. Levels 10 and 20 and tasks 5 and 9 are inside, 21, 4
  // and 10 are outside, and build 100 is enough while 99 is not. The row before the start is one
  // second early, and the one after the end falls exactly on the end, so the end itself no longer
  // counts. Seven days after kNow is one hour into the second run.
  struct Case {
    const char* name;
    int level, lastDoneTask, versionCode;
    std::int64_t now;
    bool active;
  } cases[] = {
      {"the highest level and task", 20, 9, 120, kNow, true},
      {"the lowest level and task", 10, 5, 100, kNow, true},
      {"a level past the range", 21, 9, 120, kNow, false},
      {"a task before the range", 15, 4, 120, kNow, false},
      {"a task past the range", 15, 10, 120, kNow, false},
      {"an older build", 15, 7, 99, kNow, false},
      {"before its start", 15, 7, 120, kNow - 3601, false},
      {"after its end", 15, 7, 120, kNow - 3600 + kDay, false},
      {"its next week's run", 15, 7, 120, kNow + 7 * kDay, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager of the previous row has to let go before Start replaces its container; the first
    // row has none.
    if (container) container->Resolve<RemoteTaskManager>().Dispose();
    AtProgress(c.level, c.lastDoneTask);
    // Progress, build and clock are set before Start, so the manager meets them already in its
    // initialisation.
    build.versionCode = c.versionCode;
    clock.SetUnixSeconds(c.now);
    RemoteTaskManager& manager = Start();
    EXPECT_EQ(manager.IsActive(), c.active);
    // Nothing has been seen in these rows, so the provider asks for files exactly when the
    // placement is active.
    EXPECT_EQ(provider.GetKeys().empty(), !c.active);
  }
}

TEST_F(RemoteTaskTest, ATaskWithoutBackgroundsPlaysOnceWhenItsFileIsCachedUntilANewRunOfThePlacement) {
  RemoteTaskManager& manager = Start();
  ASSERT_TRUE(manager.IsActive());
  // With no backgrounds configured, the task's own file is all there is to fetch.
  EXPECT_EQ(provider.GetKeys(), (std::set<std::string>{kTaskUrl}));
  EXPECT_EQ(provider.GetPriority(), 95);
  EXPECT_FALSE(action->ShouldRun()) << "nothing is downloaded yet";
  ASSERT_TRUE(Ready(manager));
  ASSERT_TRUE(http.GetCachedPath(kTaskUrl));
  // Known only after the download, since it depends on the steps in the file; here the type 20
  // step makes it true.
  EXPECT_TRUE(manager.TaskHasOpenLinkStep());

  ASSERT_TRUE(action->ShouldRun());
  EXPECT_EQ(action->GetPriority(), 5);
  ASSERT_TRUE(action->Run([] {}));
  // One run leaves three traces: the map receives the task's number 9001, while the preferences
  // and the sponsoring event receive the placement's id 77.
  EXPECT_EQ(tasks.played, std::vector<int>{9001});
  EXPECT_EQ(prefs->SponsoringData->RemoteTasksSeenIds(), std::vector<int>{77});
  EXPECT_EQ(sponsoring.seen, (std::vector<std::pair<int, bool>>{{77, true}}));
  EXPECT_FALSE(action->ShouldRun()) << "seen";
  // Once the task is seen its files are no longer requested, although the placement itself is
  // still running.
  EXPECT_TRUE(provider.GetKeys().empty());
  EXPECT_EQ(provider.GetKeySetIdentifier(), std::string());

  // The same run after a restart is not new: still seen.
  manager.Dispose();
  // Initialising the same manager again stands in for a restart. The seen id lives in the
  // preferences and therefore survives, so the placement is active but the task is not to be
  // shown.
  manager.Initialize();
  EXPECT_TRUE(manager.IsActive());
  EXPECT_FALSE(manager.ShouldShowTask());

  // The placement ends: the task's file goes.
  clock.SetUnixSeconds(kNow - 3600 + kDay);
  // The clock now stands exactly on the end of the run. The frames run here give the manager the
  // chance to notice, after which the cached file and the loaded task are both gone.
  harness.RunFor(1.5);
  EXPECT_FALSE(manager.IsActive());
  EXPECT_FALSE(http.GetCachedPath(kTaskUrl));
  EXPECT_FALSE(manager.GetTaskModel());

  // Next week's run is new: the task may be shown again.
  clock.SetUnixSeconds(kNow + 7 * kDay);
  harness.RunFor(1.5);
  EXPECT_TRUE(manager.IsActive());
  // A new run clears the seen ids. The id is still 77, so without this the repeated placement
  // could never be shown again.
  EXPECT_TRUE(prefs->SponsoringData->RemoteTasksSeenIds().empty());
  EXPECT_EQ(provider.GetKeys(), (std::set<std::string>{kTaskUrl}));
  EXPECT_FALSE(provider.GetKeySetIdentifier().value_or("").empty());
  // The file was deleted at the end of the last run, so the action has to wait for a second
  // download.
  ASSERT_TRUE(harness.RunUntil([&] { return action->ShouldRun(); }, 3000)) << "its file is downloaded again";
}

TEST_F(RemoteTaskTest, AConfigurationUpdateChangesWhatIsFetchedButNotTheTaskTakenFirst) {
  RemoteTaskManager& manager = Start();
  ASSERT_TRUE(manager.IsActive());
  auto& family = container->Resolve<server::ConfigContainer>();
  const std::string otherUrl = std::string(kBase) + "other_task.json";
  // The new configuration is active too: it runs from a minute before kNow to a minute after, with
  // ranges that include level 15 and task 7. What differs is the task id and the URL.
  ASSERT_TRUE(family.FromJson(R"({"remoteTaskConfig":{"minVersionCode":100,"timing":{"start":)" + std::to_string(kNow - 60) +
                              R"(,"end":)" + std::to_string(kNow + 60) + R"(},"remoteTask":{"taskId":78,"taskModelUrl":")" +
                              otherUrl + R"("},"minLevel":1,"maxLevel":99,"minTaskNumber":0,"maxTaskNumber":99}})"));
  // Raised by hand with the type of the changed configuration, to tell the listeners that the
  // sponsor settings were replaced.
  container->Resolve<server::HybridConfigManager>().OnConfigUpdated.Invoke(std::type_index(typeid(server::SponsorConfig)));
  EXPECT_TRUE(manager.IsActive());
  // The keys follow the new configuration at once, while the manager goes on holding the placement
  // it took at the start, with id 77 and the first URL.
  EXPECT_EQ(provider.GetKeys(), (std::set<std::string>{otherUrl}));
  ASSERT_NE(manager.Config(), nullptr);
  EXPECT_EQ(manager.Config()->remoteTask.taskId, 77);
  EXPECT_EQ(manager.Config()->remoteTask.taskModelUrl, kTaskUrl);
}

TEST_F(RemoteTaskTest, EmptyBackgroundsAreNeitherFetchedNorWaitedForButAMissingOneIsAwaited) {
  Configure([](server::RemoteTaskConfig& task) { task.remoteTask.taskBackgroundUrls = {"", kBackgroundUrl}; });
  RemoteTaskManager& manager = Start();
  EXPECT_EQ(provider.GetKeys(), (std::set<std::string>{kTaskUrl, kBackgroundUrl}));
  remote.Initialize();
  // Waits for the task's file first, so that the content not being ready afterwards can be put
  // down to the background alone.
  ASSERT_TRUE(harness.RunUntil([&] { return http.GetCachedPath(kTaskUrl).has_value(); }, 3000));
  harness.RunFor(2.0);
  EXPECT_FALSE(manager.IsContentReady()) << "its background is not served yet";
  EXPECT_FALSE(action->ShouldRun());

  // The file appears while the game is running. No call restarts the download; a later retry has
  // to pick it up.
  Serve("story_background.png", PngBytes(harness.DataDir()));
  ASSERT_TRUE(harness.RunUntil([&] { return manager.IsContentReady(); }, 3000)) << "retried until it arrives";
  const auto background = manager.GetBackgroundImage(kBackgroundUrl);
  ASSERT_TRUE(background);
  // Shows that the image was decoded and not merely stored: 8 is the width PngBytes drew.
  EXPECT_EQ(background->texture->Width(), 8);
  EXPECT_TRUE(action->ShouldRun());
}

TEST_F(RemoteTaskTest, ADownloadedFileThatIsNotAPlayableTaskIsNeverOffered) {
  std::vector<std::string> log;
  // The sink writes into a local list, so the previous one must be put back before the test
  // returns. The checks in the loop are therefore EXPECTs, which carry on to the last line, where
  // an ASSERT would leave early.
  const auto previous = app::LogHelper::SetSink([&](core::LogLevel, std::string_view message) { log.emplace_back(message); });
  struct Case {
    const char* name;
    const char* file;
    const char* logged;
  } cases[] = {
      {"not JSON", "<html>sponsor</html>", "Cached asset is not readable"},
      {"a page that is not a web page", R"js({"number":9002,"firstPart":{"steps":[{"type":20,"url":"javascript:alert(1)"}]}})js",
       "is not played"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    if (container) container->Resolve<RemoteTaskManager>().Dispose();
    // The loop variable is a reference into the array, so the subtraction gives its index:
    // bad_task_0.json, then bad_task_1.json. Separate names keep the file cached for one row from
    // answering for the next.
    const std::string name = std::string("bad_task_") + std::to_string(&c - cases) + ".json";
    Serve(name, c.file);
    const std::string url = kBase + name;
    Configure([&](server::RemoteTaskConfig& task) { task.remoteTask.taskModelUrl = url; });
    RemoteTaskManager& manager = Start();
    remote.Initialize();
    // The download itself must succeed, so that what follows is about the content being refused
    // and not about a file that never came.
    EXPECT_TRUE(harness.RunUntil([&] { return http.GetCachedPath(url).has_value(); }, 3000));
    harness.RunFor(0.5);
    EXPECT_FALSE(manager.GetTaskModel());
    EXPECT_FALSE(manager.IsContentReady());
    EXPECT_FALSE(action->ShouldRun());
    // Each row expects its own message, which tells the two refusals apart: the first file does
    // not parse, the second does but has a link step that cannot be played.
    EXPECT_TRUE(std::ranges::any_of(log, [&](const std::string& m) { return m.find(c.logged) != std::string::npos; }));
  }
  EXPECT_TRUE(tasks.played.empty());
  app::LogHelper::SetSink(previous);
}

}  // namespace
}  // namespace tilvane::meta
