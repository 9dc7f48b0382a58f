// Single files fetched by URL (images, videos, configuration documents), kept as raw response bodies in the
// HTTP download cache folder, one file a URL under a name made from the URL's letters, digits and dots.
//
// The cache lives for one run: at the first use in a run, every file in the folder is deleted except those
// marked with MakePersistentUntilNextSession in the previous run, which stay mapped for this run (and go at
// the start after, unless marked again). Files carry no checksum and never expire by age.
//
// A download asks the size with HEAD ("Content-Length", polled every millisecond), then fetches with GET,
// reporting byte progress every 100 ms when the size is known. Only http and https URLs are fetched; both
// requests carry the network time-out (the GET a longer one) and a body limit, and expiry is a failed
// download. Names read back from saved data are used only when they are plain file names, so nothing outside
// the folder is ever read, written or deleted. Cached files are data: images are decoded, JSON is parsed.
// Main thread only.
#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/services/LogHelper.h"
#include "platform/json/JsonFields.h"
#include "server/RemoteContentAdapter.h"

namespace tilvane::app {
class CacheManager;
struct SecurityConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::render {
struct Sprite;
struct Texture2D;
}  // namespace tilvane::render
namespace tilvane::services {
class IHttpClient;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::server {

class HttpDownloadAdapter : public RemoteContentAdapter {
 public:
  static constexpr std::size_t MAX_FILENAME_LENGTH = 20;
  static constexpr std::size_t MaxBodyBytes = 64 * 1024 * 1024;
  static constexpr double DefaultRequestTimeoutSeconds = 30;
  // A body may take this many times the request time-out.
  static constexpr double BodyTimeoutFactor = 10;

  HttpDownloadAdapter();
  // Made directly (tests, benchmarks); all three must outlive the adapter.
  HttpDownloadAdapter(app::CacheManager& cacheManager, storage::PlayerPrefsManager& playerPrefsManager,
                      services::IHttpClient& httpClient, double requestTimeoutSeconds = DefaultRequestTimeoutSeconds);
  ~HttpDownloadAdapter() override;
  void Inject(di::Injector& in);

  async::Task<bool> Initialize() override;
  async::Task<std::optional<bool>> CheckForCatalogUpdates() override;
  async::Task<bool> UpdateCatalogs() override;
  async::Task<std::optional<std::int64_t>> GetDownloadSize(std::vector<std::string> urls) override;
  async::Task<std::optional<std::int64_t>> GetDownloadSize(std::string url);
  async::Task<bool> Download(std::vector<std::string> urls, RemoteContentProgressCallback progress) override;
  async::Task<bool> Download(std::string url, RemoteContentProgressCallback progress);

  // The full path of the URL's file, none when the URL is not cached.
  std::optional<std::string> GetCachedPath(const std::string& url);
  // A new texture (and sprite over all of it) decoded from the cached PNG or JPEG; null when the URL is not
  // cached or the file is not an image, which is logged.
  std::shared_ptr<render::Texture2D> GetCachedTexture(const std::string& url);
  std::shared_ptr<render::Sprite> GetCachedSprite(const std::string& url);
  // A fresh configuration record of type T read from the cached JSON; none (and a log) when the URL is not
  // cached or the text is not the record.
  template <class T>
  std::optional<T> GetCachedAsset(const std::string& url);
  // Keeps the URL's file into the next run; false when it is not cached.
  bool MakePersistentUntilNextSession(const std::string& url);
  // Forgets the URL and deletes its file.
  void ClearCache(const std::string& url);

  // The cache file name for the URL: its last 20 letters, digits and dots, with a number before the
  // extension while that name is taken in the folder.
  std::string GenerateName(std::string_view url);
  // A name that can only be a file directly in the folder.
  static bool IsPlainFileName(std::string_view name);

 private:
  void EnsureCacheInitialized();
  std::optional<std::string> ReadCachedText(const std::string& url);
  storage::PlayerPrefsManager& Prefs() const { return *_playerPrefsManager; }

  app::CacheManager* _cacheManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  services::IHttpClient* _httpClient = nullptr;
  std::unique_ptr<services::IHttpClient> _ownClient;  // when the container binds none
  double _requestTimeoutSeconds = DefaultRequestTimeoutSeconds;
  std::map<std::string, std::string> _urlToCacheName;
  bool _cacheInitialized = false;
};

// A cached document that is not the record: the URL, the field path and the problem.
class CachedAssetError : public std::runtime_error {
 public:
  CachedAssetError(const std::string& source, const std::string& field, const std::string& problem)
      : std::runtime_error(source + ": " + (field.empty() ? "" : field + ": ") + problem) {}
};

template <class T>
std::optional<T> HttpDownloadAdapter::GetCachedAsset(const std::string& url) {
  const std::optional<std::string> text = ReadCachedText(url);
  if (!text) return std::nullopt;
  try {
    json::FieldReader<CachedAssetError> reader(url);
    const json::Json root = reader.Parse(*text);
    if (!root.is_object()) reader.Fail("not a JSON object");
    T record{};
    reader.ReadRoot(root, record);
    return record;
  } catch (const std::exception& e) {
    app::LogHelper::WriteError("[HttpDownloadAdapter]: Cached asset is not readable, url=\"" + url + "\": " + e.what());
    return std::nullopt;
  }
}

}  // namespace tilvane::server
