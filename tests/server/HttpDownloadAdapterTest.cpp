// The URL download cache over a scripted HTTP client: cache names, size and progress reports, the one-run
// cache across restarts (and saved names that could point outside the folder), failures, and cached reads.
#include "server/HttpDownloadAdapter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/SecurityConfig.h"
#include "app/services/CacheManager.h"
#include "app/services/CacheManagerConstants.h"
#include "platform/async/Scheduler.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/render/Png.h"
#include "platform/render/Texture2D.h"
#include "platform/services/HttpClient.h"
#include "storage/CacheManagerData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/FixedKeyStore.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::server {
namespace {

namespace fs = std::filesystem;

// Answers from a table of URLs. A GET of a held URL stays open until the test finishes it.
class ScriptedHttpClient final : public services::IHttpClient {
 public:
  // The body is handed out for GET requests alone; other methods see just the headers and the
  // result.
  struct Reply {
    std::string contentLength;  // empty: no header
    std::string body;
    services::HttpResult result = services::HttpResult::Success;
    bool hold = false;
  };
  // Each call is logged before the lookup, so failed requests show up in sent too. A URL without a
  // reply gives a connection error, and unless the reply is held the request is already finished
  // when it is returned.
  std::shared_ptr<services::HttpRequest> Send(const std::string& method, const std::string& url,
                                              const services::HttpRequestOptions& options) override {
    sent.push_back(method + " " + url);
    timeouts.push_back(options.timeoutSeconds);
    auto request = std::make_shared<services::HttpRequest>();
    const auto found = replies.find(url);
    services::HttpResponse response;
    if (found == replies.end()) {
      response.result = services::HttpResult::ConnectionError;
      response.error = "could not connect";
    } else {
      response.result = found->second.result;
      if (response.result != services::HttpResult::Success) response.error = "scripted failure";
      if (!found->second.contentLength.empty()) response.headers["content-length"] = found->second.contentLength;
      if (method == "GET") {
        response.body = found->second.body;
        if (found->second.hold) {
          // One slot holds the open request, so a second held GET would replace the first and
          // FinishHeld could no longer reach it.
          held = request;
          heldResponse = response;
          return request;
        }
      }
    }
    request->Finish(response);
    return request;
  }
  // Valid only after a held GET has been sent, since held is null until then.
  void FinishHeld() { held->Finish(heldResponse); }

  std::map<std::string, Reply> replies;
  std::vector<std::string> sent;
  std::vector<double> timeouts;
  std::shared_ptr<services::HttpRequest> held;
  services::HttpResponse heldResponse;
};

// Goes through a temporary file because the writer takes a path. The buffer has four bytes per
// pixel, so a 24 by 12 image needs 1152 bytes.
std::string PngBytes(int width, int height) {
  const fs::path path = fs::temp_directory_path() / "tilvane-download-test.png";
  render::Bitmap image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)};
  EXPECT_TRUE(render::Png::Write(path, image));
  // Binary mode keeps the bytes as written; text mode may translate line endings on some platforms
  // and spoil the image.
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  fs::remove(path);
  return bytes;
}

// The two spring URLs differ only in the folder before "banners", so their shortened cache names
// are the same and collide.
constexpr const char* kSpringA = "http://127.0.0.1:7351/a/banners/spring_hud.png";
constexpr const char* kSpringB = "http://127.0.0.1:7351/b/banners/spring_hud.png";
constexpr const char* kClip = "http://127.0.0.1:7351/content/intro_clip";

class HttpDownloadAdapterTest : public ::testing::Test {
 protected:
  HttpDownloadAdapterTest() {
    // The main scheduler is shared by the whole process, so work left over from an earlier test is
    // dropped before this one starts.
    async::Scheduler::Main().Reset();
    Start();
  }
  ~HttpDownloadAdapterTest() override {
    // The adapter was built on the preferences, so it has to go first, here and in Restart.
    adapter.reset();
    prefs.reset();
    async::Scheduler::Main().Reset();
  }
  void Start() {
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    adapter = std::make_unique<HttpDownloadAdapter>(files, *prefs, http, 5);
  }
  // As if the process ended and started again on the same device.
  void Restart() {
    adapter.reset();
    prefs.reset();
    async::Scheduler::Main().Reset();
    device::PlayerPrefs::Close();
    device::PlayerPrefs::Open(harness.DataDir());
    Start();
  }
  template <class T>
  T Finish(async::Task<T> task) {
    // The limit keeps a task that never completes from hanging the run.
    EXPECT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 2000));
    return task.Result();
  }
  bool Download(const std::string& url, std::vector<RemoteContentDownloadProgress>* reports = nullptr) {
    return Finish(adapter->Download(url, [reports](const RemoteContentDownloadProgress& p) {
      if (reports) reports->push_back(p);
    }));
  }
  void Serve(const std::string& url, std::string body, std::string length = "") {
    http.replies[url] = {std::move(length), std::move(body)};
  }
  fs::path Folder() const { return harness.DataDir() / app::CacheManagerConstants::HttpDownloadsPath; }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    // Iterating a folder that does not exist would throw, and before the first download it may be
    // absent. Sub-folders are listed by name as well as files.
    if (fs::exists(Folder()))
      for (const auto& file : fs::directory_iterator(Folder())) names.insert(file.path().filename().string());
    return names;
  }
  std::string CachedName(const std::string& url) {
    const auto path = adapter->GetCachedPath(url);
    return path ? fs::path(*path).filename().string() : std::string();
  }

  // The order matters: the cache manager takes the key store, and the adapter is built over the
  // cache manager, the preferences and the client, so it is declared last.
  tilvane::testing::Harness harness;
  app::SecurityConfig security = ::tilvane::testing::TestSecurity({"hk-alpha", "hk-beta"});
  tilvane::testing::FixedKeyStore keys;
  app::CacheManager files{keys};
  ScriptedHttpClient http;
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
  std::unique_ptr<HttpDownloadAdapter> adapter;
};

TEST_F(HttpDownloadAdapterTest, CacheNamesKeepTheLastTwentyLettersDigitsAndDotsAndNeverCollide) {
  // Slashes, colons, dashes and underscores are dropped and the last 20 characters kept. The
  // fourth URL leaves "httpscdn.examplexy.png", 22 characters, so its first two go. The second URL
  // repeats the name of the first and gets a 0 before the extension, which makes it 21 long.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {kSpringA, "bannersspringhud.png"},
      {kSpringB, "bannersspringhud0.png"},
      {kClip, "7351contentintroclip"},
      {"https://cdn.example/x/y.png", "tpscdn.examplexy.png"},
  };
  for (const auto& [url, name] : cases) {
    Serve(url, "body of " + std::string(url));
    ASSERT_TRUE(Download(url)) << url;
    EXPECT_EQ(CachedName(url), name) << url;
  }
  EXPECT_EQ(Files().size(), cases.size());
  // Dots alone never make a name that leaves the folder.
  EXPECT_EQ(adapter->GenerateName(".."), ".0.");
  EXPECT_TRUE(HttpDownloadAdapter::IsPlainFileName(adapter->GenerateName("/../..")));
}

TEST_F(HttpDownloadAdapterTest, ProgressIsReportedOnlyWithAKnownSizeAndOnlyWhenItMoves) {
  // The reply is held so that the test can move the progress by hand while the adapter polls.
  http.replies[kSpringA] = {"4000", std::string(4000, 'x'), services::HttpResult::Success, true};
  std::vector<RemoteContentDownloadProgress> reports;
  auto task = adapter->Download(kSpringA, [&](const RemoteContentDownloadProgress& p) { reports.push_back(p); });
  harness.RunFor(0.3);
  // A quarter of 4000 bytes is the 1000 in the second report. The other polls in these waits see
  // no change and report nothing, and finishing adds no report either.
  http.held->SetProgress(0.25f);
  harness.RunFor(0.3);
  http.FinishHeld();
  EXPECT_TRUE(Finish(std::move(task)));
  ASSERT_EQ(reports.size(), 2u);  // the first poll, then the one change
  EXPECT_EQ(reports[0], RemoteContentDownloadProgress(0, 4000));
  EXPECT_EQ(reports[1], RemoteContentDownloadProgress(0, 1, 1000, 4000));

  // No size, or a size that is not a number: still downloads, without reports.
  for (const char* length : {"", "12abc"}) {
    reports.clear();
    // Appending the length makes a different URL for each pass; otherwise the second would be
    // answered from the cache and send no request.
    const std::string url = std::string(kClip) + length;
    http.replies[url] = {length, "clip", services::HttpResult::Success, true};
    auto unsized = adapter->Download(url, [&](const RemoteContentDownloadProgress& p) { reports.push_back(p); });
    harness.RunFor(0.3);
    http.held->SetProgress(0.5f);
    harness.RunFor(0.3);
    http.FinishHeld();
    EXPECT_TRUE(Finish(std::move(unsized))) << length;
    EXPECT_TRUE(reports.empty()) << length;
    EXPECT_FALSE(Finish(adapter->GetDownloadSize(url)).has_value()) << length;
  }
}

TEST_F(HttpDownloadAdapterTest, SizesAndListsStopAtTheFirstGap) {
  Serve(kSpringA, "a", "100");
  Serve(kSpringB, "b", "23");
  Serve(kClip, "c");
  // An empty list has a known size of 0, whereas one URL without a size makes the whole total
  // unknown, as with the clip below.
  EXPECT_EQ(Finish(adapter->GetDownloadSize(std::vector<std::string>{})), 0);
  EXPECT_EQ(Finish(adapter->GetDownloadSize(std::vector<std::string>{kSpringA, kSpringB})), 123);
  EXPECT_FALSE(Finish(adapter->GetDownloadSize(std::vector<std::string>{kSpringA, kClip})).has_value());

  EXPECT_TRUE(Finish(adapter->Download(std::vector<std::string>{}, {})));
  // The size requests above already named the second spring URL, so the log is emptied before the
  // check that the list download never asks for it.
  http.sent.clear();
  EXPECT_TRUE(Download(""));
  EXPECT_TRUE(http.sent.empty()) << "an empty URL needs no request";
  // The list stops at the failing URL: the one after it is never asked for.
  EXPECT_FALSE(Finish(adapter->Download(std::vector<std::string>{kSpringA, "http://127.0.0.1:1/down", kSpringB}, {})));
  // Files fetched before the failure stay cached; a failed list is not rolled back.
  EXPECT_TRUE(adapter->GetCachedPath(kSpringA));
  EXPECT_FALSE(adapter->GetCachedPath(kSpringB));
  for (const std::string& line : http.sent) EXPECT_EQ(line.find(kSpringB), std::string::npos);
  // A URL already cached is not fetched again.
  http.sent.clear();
  EXPECT_TRUE(Download(kSpringA));
  EXPECT_TRUE(http.sent.empty());
}

TEST_F(HttpDownloadAdapterTest, FailedDownloadsWriteNothing) {
  // A protocol error can carry a body, here an error text, which must not be stored as if it were
  // the content.
  http.replies[kSpringA] = {"10", "not found", services::HttpResult::ProtocolError};
  http.replies[kSpringB] = {"10", "", services::HttpResult::ConnectionError};
  for (const char* url : {kSpringA, kSpringB, "ftp://127.0.0.1/banners/spring_hud.png", "file:///etc/passwd"}) {
    http.sent.clear();
    EXPECT_FALSE(Download(url)) << url;
    EXPECT_FALSE(adapter->GetCachedPath(url)) << url;
    // Schemes other than http and https are turned down before a request is made, so the log stays
    // empty for them.
    if (std::string(url).rfind("http", 0) != 0) {
      EXPECT_TRUE(http.sent.empty()) << url;
    }
  }
  EXPECT_TRUE(Files().empty());
  // The body may take longer than the size request.
  ASSERT_GE(http.timeouts.size(), 2u);
  // The log of timeouts is never cleared, so the first two entries belong to the first URL: its
  // size request with the 5 seconds given to the adapter, then its download.
  EXPECT_EQ(http.timeouts[0], 5);
  EXPECT_GT(http.timeouts[1], http.timeouts[0]);
}

TEST_F(HttpDownloadAdapterTest, OnlyFilesMarkedInThePreviousRunSurviveARestart) {
  Serve(kSpringA, "kept");
  Serve(kSpringB, "dropped");
  ASSERT_TRUE(Download(kSpringA));
  ASSERT_TRUE(Download(kSpringB));
  EXPECT_TRUE(adapter->MakePersistentUntilNextSession(kSpringA));
  // A URL that is not in the cache cannot be marked.
  EXPECT_FALSE(adapter->MakePersistentUntilNextSession(kClip));
  // Saved entries whose names could reach outside the folder, beside a file the game owns.
  auto saved = prefs->CacheManagerData->UrlToOneSessionPersistentPath();
  // These are added to the map that already holds the mark for the first URL, then written past
  // the adapter, as a tampered or damaged store would present them.
  saved["http://evil/1"] = "../prefs.db";
  saved["http://evil/2"] = "a/b.png";
  saved["http://evil/3"] = "..";
  prefs->CacheManagerData->SetUrlToOneSessionPersistentPath(saved);
  std::ofstream(harness.DataDir() / "Tilvane/Cache/RemoteContent/prefs.db") << "owned elsewhere";
  // The file in the sub-folder really exists, so its entry has to be refused for its name and not
  // because nothing is there.
  fs::create_directories(Folder() / "a");
  std::ofstream(Folder() / "a" / "b.png") << "in a sub-folder";

  Restart();
  EXPECT_EQ(CachedName(kSpringA), "bannersspringhud.png");
  EXPECT_EQ(adapter->GetCachedPath(kSpringB), std::nullopt);
  for (const char* url : {"http://evil/1", "http://evil/2", "http://evil/3"}) EXPECT_FALSE(adapter->GetCachedPath(url));
  // The start removes the unmarked file but leaves the sub-folder "a" alone, since it clears files
  // directly in the folder.
  EXPECT_EQ(Files(), (std::set<std::string>{"a", "bannersspringhud.png"}));
  EXPECT_TRUE(fs::exists(harness.DataDir() / "Tilvane/Cache/RemoteContent/prefs.db"));
  EXPECT_TRUE(fs::exists(Folder() / "a" / "b.png"));
  // The marks are used up by the start that honours them, which is why the next restart drops the
  // file.
  EXPECT_TRUE(prefs->CacheManagerData->UrlToOneSessionPersistentPath().empty());

  // Not marked again: gone at the start after.
  Restart();
  EXPECT_FALSE(adapter->GetCachedPath(kSpringA));
  EXPECT_EQ(Files(), std::set<std::string>{"a"});
}

TEST_F(HttpDownloadAdapterTest, CachedFilesReadBackAsImagesAndRecords) {
  Serve(kSpringA, PngBytes(24, 12));
  // The signature is that of a PNG but the rest is not, so the failure has to come from decoding.
  // The download itself still succeeds, because content is not checked until it is read.
  Serve(kSpringB, "\x89PNG\r\n\x1a\n garbage");
  Serve(kClip, R"({"packageName":"com.example.remote","versionCode":12})");
  for (const char* url : {kSpringA, kSpringB, kClip}) ASSERT_TRUE(Download(url));

  const auto sprite = adapter->GetCachedSprite(kSpringA);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture->Width(), 24);
  EXPECT_EQ(sprite->texture->Height(), 12);
  EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 24, 12}));
  EXPECT_EQ(sprite->pivot.x, 0.5f);
  // Both textures are alive while they are compared, so different pointers do mean two objects.
  EXPECT_NE(adapter->GetCachedTexture(kSpringA), adapter->GetCachedTexture(kSpringA)) << "a new texture each call";

  EXPECT_EQ(adapter->GetCachedTexture(kSpringB), nullptr);
  EXPECT_EQ(adapter->GetCachedSprite(kSpringB), nullptr);
  EXPECT_EQ(adapter->GetCachedSprite("http://never/fetched.png"), nullptr);

  const auto record = adapter->GetCachedAsset<app::BuildConfigs>(kClip);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->versionCode, 12);
  // Content that does not parse as the record gives an empty result instead of an exception.
  EXPECT_FALSE(adapter->GetCachedAsset<app::BuildConfigs>(kSpringA)) << "an image is not a record";

  // Clearing has to remove both the entry for the URL and the file on disk, so both are checked.
  adapter->ClearCache(kClip);
  EXPECT_FALSE(adapter->GetCachedPath(kClip));
  EXPECT_EQ(Files().count("7351contentintroclip"), 0u);
}

}  // namespace
}  // namespace tilvane::server
