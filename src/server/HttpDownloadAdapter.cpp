/*
 * Downloads files by URL into a cache folder and hands them back as paths, text, textures or
 * sprites. The map from URL to file name is the centre: Download adds an entry once the file is
 * written, the getters look it up, and ClearCache removes it. Each public operation that touches
 * the map first runs EnsureCacheInitialized, which restores last run's kept entries and empties
 * the rest of the folder. Requests are polled from coroutines, so waiting does not block the
 * thread.
 */
#include "server/HttpDownloadAdapter.h"

#include <filesystem>
#include <utility>

#include "app/config/SecurityConfig.h"
#include "app/services/CacheManager.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/render/TextureLoader.h"
#include "platform/render/Texture2D.h"
#include "platform/services/HttpClient.h"
#include "storage/CacheManagerData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::server {
namespace {

constexpr app::CacheLocation Location = app::CacheLocation::HttpDownloads;
constexpr double HeadPollSeconds = 0.001;
constexpr double ProgressPollSeconds = 0.1;

bool IsKept(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'; }

// Accepts digits only, so a sign, a space or an empty text gives none. The limit of 18 digits
// keeps the value below the 64-bit maximum of about 9.2e18, so the multiplication cannot overflow.
// "104" builds up as 1, 10, 104.
std::optional<std::int64_t> ParseLength(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// Constructors and destructor are defined here because the owned client is only forward declared
// in the header, and destroying it needs the full type.
HttpDownloadAdapter::HttpDownloadAdapter() = default;

HttpDownloadAdapter::HttpDownloadAdapter(app::CacheManager& cacheManager, storage::PlayerPrefsManager& playerPrefsManager,
                                         services::IHttpClient& httpClient, double requestTimeoutSeconds)
    : _cacheManager(&cacheManager),
      _playerPrefsManager(&playerPrefsManager),
      _httpClient(&httpClient),
      _requestTimeoutSeconds(requestTimeoutSeconds) {}

HttpDownloadAdapter::~HttpDownloadAdapter() = default;

void HttpDownloadAdapter::Inject(di::Injector& in) {
  in(_cacheManager)(_playerPrefsManager).Optional(_httpClient);
  const app::SecurityConfig* security = nullptr;
  in.Optional(security);
  // A zero or negative configured time-out leaves the value already held in place.
  if (security && security->NetworkRequestTimeout > 0) _requestTimeoutSeconds = security->NetworkRequestTimeout;
  if (!_httpClient) {
    _ownClient = std::make_unique<services::CurlHttpClient>();
    _httpClient = _ownClient.get();
  }
}

// Both slash kinds are refused whatever the platform, as are the two directory names. A zero byte
// is refused because C file calls would end the name there and open a different file.
bool HttpDownloadAdapter::IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

void HttpDownloadAdapter::EnsureCacheInitialized() {
  if (_cacheInitialized) return;
  // Set before the work, so a failure below is not retried on the next call.
  _cacheInitialized = true;
  // Saved names are trusted only as plain file names: anything else could reach outside the folder.
  for (const auto& [url, name] : Prefs().CacheManagerData->UrlToOneSessionPersistentPath()) {
    if (IsPlainFileName(name)) {
      _urlToCacheName[url] = name;
    } else {
      app::LogHelper::WriteWarning("[HttpDownloadAdapter]: Ignoring a saved cache entry with a bad file name, url=\"" +
                                   url + "\"");
    }
  }
  try {
    // The map must be filled before this call, since the predicate spares just the files it names;
    // true means delete.
    _cacheManager->Clear(Location, [this](const std::string& relative) {
      for (const auto& [url, name] : _urlToCacheName)
        if (name == relative) return false;
      return true;
    });
  } catch (const std::filesystem::filesystem_error& e) {
    app::LogHelper::WriteError(std::string("[HttpDownloadAdapter]: Could not clear the download cache: ") + e.what());
  }
  // Emptied once the entries are in the map, so a mark lasts for one further run. New marks start
  // from an empty list.
  Prefs().CacheManagerData->SetUrlToOneSessionPersistentPath({});
}

async::Task<bool> HttpDownloadAdapter::Initialize() {
  EnsureCacheInitialized();
  co_return true;
}

// There are no catalogs for single files, so this and UpdateCatalogs do no more than set up the
// cache.
async::Task<std::optional<bool>> HttpDownloadAdapter::CheckForCatalogUpdates() {
  EnsureCacheInitialized();
  co_return std::nullopt;
}

async::Task<bool> HttpDownloadAdapter::UpdateCatalogs() {
  EnsureCacheInitialized();
  co_return true;
}

// One unknown size makes the whole total unknown, while an empty list gives 0. URLs already in the
// cache are asked and counted too. The parameters are taken by value because the coroutine still
// needs them after it suspends.
async::Task<std::optional<std::int64_t>> HttpDownloadAdapter::GetDownloadSize(std::vector<std::string> urls) {
  EnsureCacheInitialized();
  std::int64_t total = 0;
  for (const std::string& url : urls) {
    const std::optional<std::int64_t> size = co_await GetDownloadSize(url);
    if (!size) co_return std::nullopt;
    total += *size;
  }
  co_return total;
}

async::Task<std::optional<std::int64_t>> HttpDownloadAdapter::GetDownloadSize(std::string url) {
  EnsureCacheInitialized();
  const auto request = _httpClient->Send("HEAD", url, {_requestTimeoutSeconds, MaxBodyBytes});
  while (!request->IsDone()) co_await async::DelayRealtime(HeadPollSeconds);
  // The header text alone decides the result: anything ParseLength refuses is an unknown size.
  co_return ParseLength(request->Response().Header("Content-Length"));
}

// Files are fetched one after another, and the first failure ends the run; those fetched before it
// stay cached. Progress is reported for each file by itself, not for the list as a whole.
async::Task<bool> HttpDownloadAdapter::Download(std::vector<std::string> urls, RemoteContentProgressCallback progress) {
  EnsureCacheInitialized();
  for (const std::string& url : urls)
    if (!co_await Download(url, progress)) co_return false;
  co_return true;
}

async::Task<bool> HttpDownloadAdapter::Download(std::string url, RemoteContentProgressCallback progress) {
  EnsureCacheInitialized();
  // An empty URL counts as done although nothing is cached for it, so the getters still find
  // nothing. A cached URL is not fetched again.
  if (url.empty() || _urlToCacheName.contains(url)) co_return true;
  if (!services::IHttpClient::IsWebUrl(url)) {
    app::LogHelper::WriteError("[HttpDownloadAdapter]: Download error with url=\"" + url +
                               "\": only http and https addresses are fetched");
    co_return false;
  }
  // The size serves progress reports only; when it is unknown the download goes on silently.
  const std::optional<std::int64_t> size = co_await GetDownloadSize(url);

  // With the default time-out of 30 seconds the body gets 300.
  const auto request =
      _httpClient->Send("GET", url, {_requestTimeoutSeconds * BodyTimeoutFactor, MaxBodyBytes});
  std::optional<float> lastProgress;
  while (!request->IsDone()) {
    const float now = request->Progress();
    // Reports only when the fraction has changed; the empty optional lets the first poll report
    // even at 0. A size of 2000 at 0.25 reports 500 bytes. Completion is told by the task's
    // result, not by a last report.
    if (size && progress && (!lastProgress || *lastProgress != now)) {
      lastProgress = now;
      progress(RemoteContentDownloadProgress(static_cast<std::int64_t>(static_cast<double>(*size) * now), *size));
    }
    co_await async::DelayRealtime(ProgressPollSeconds);
  }
  const services::HttpResponse& response = request->Response();
  if (response.result == services::HttpResult::ConnectionError)
    app::LogHelper::WriteWarning("[HttpDownloadAdapter]: Download connection error with url=\"" + url +
                                 "\": " + response.error);
  // A connection error also lands here, so it leaves both a warning and an error in the log.
  if (response.result != services::HttpResult::Success) {
    app::LogHelper::WriteError("[HttpDownloadAdapter]: Download error with url=\"" + url + "\": " + response.error);
    co_return false;
  }
  // There is no wait between choosing the name and writing the file, so another download on the
  // main thread cannot claim the same name in between.
  const std::string name = GenerateName(url);
  try {
    _cacheManager->Write(Location, name, std::string_view(response.body));
  } catch (const std::filesystem::filesystem_error& e) {
    app::LogHelper::WriteError("[HttpDownloadAdapter]: Download error with url=\"" + url + "\": " + e.what());
    co_return false;
  }
  // Entered only after the write succeeded, so a failed download can be tried again instead of
  // passing for cached.
  _urlToCacheName[url] = name;
  co_return true;
}

// Cuts from the front, because the end of a URL usually holds the file name and extension. The 28
// characters "httpshostimgbannersummer.png" shrink to the last 20, "timgbannersummer.png". If that
// is taken, "timgbannersummer0.png" is tried, then 1, and so on, so a numbered name may exceed the
// limit.
std::string HttpDownloadAdapter::GenerateName(std::string_view url) {
  std::string kept;
  for (unsigned char c : url)
    if (IsKept(c)) kept.push_back(static_cast<char>(c));
  if (kept.size() > MAX_FILENAME_LENGTH) kept.erase(0, kept.size() - MAX_FILENAME_LENGTH);
  const std::size_t dot = kept.rfind('.');
  const std::string base = dot == std::string::npos ? kept : kept.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : kept.substr(dot);
  // Only dots can make "." or ".."; a number after them makes a plain name.
  std::string name = base + extension;
  // Also covers a URL with no usable characters: the empty name is not plain, so it becomes "0".
  // In the same way ".." splits into two dots and becomes ".0.".
  for (int n = 0; !IsPlainFileName(name) || _cacheManager->Exists(Location, name); ++n)
    name = base + std::to_string(n) + extension;
  return name;
}

std::optional<std::string> HttpDownloadAdapter::GetCachedPath(const std::string& url) {
  EnsureCacheInitialized();
  const auto found = _urlToCacheName.find(url);
  if (found == _urlToCacheName.end()) return std::nullopt;
  const auto path = _cacheManager->GetPath(Location, found->second);
  if (!path) return std::nullopt;
  return path->string();
}

// The source for GetCachedAsset. An uncached URL gives none silently, whereas a file that cannot
// be read is logged as well.
std::optional<std::string> HttpDownloadAdapter::ReadCachedText(const std::string& url) {
  EnsureCacheInitialized();
  const auto found = _urlToCacheName.find(url);
  if (found == _urlToCacheName.end()) return std::nullopt;
  try {
    return _cacheManager->ReadText(Location, found->second);
  } catch (const std::filesystem::filesystem_error& e) {
    app::LogHelper::WriteError("[HttpDownloadAdapter]: Could not read the cached file of url=\"" + url + "\": " + e.what());
    return std::nullopt;
  }
}

std::shared_ptr<render::Texture2D> HttpDownloadAdapter::GetCachedTexture(const std::string& url) {
  EnsureCacheInitialized();
  const auto found = _urlToCacheName.find(url);
  if (found == _urlToCacheName.end()) return nullptr;
  const std::optional<std::filesystem::path> file = _cacheManager->GetPath(Location, found->second);
  if (!file) return nullptr;
  // The loader checks the file's size and kind before decoding.
  std::string error;
  auto texture = render::TextureLoader::LoadTexture(*file, &error);
  if (!texture)
    app::LogHelper::WriteError("[HttpDownloadAdapter]: Cached image is not readable, url=\"" + url + "\": " + error);
  return texture;
}

std::shared_ptr<render::Sprite> HttpDownloadAdapter::GetCachedSprite(const std::string& url) {
  auto texture = GetCachedTexture(url);
  // A missing texture passes through as a null sprite; its cause was already logged where there
  // was one to log.
  return texture ? render::Sprite::Whole(std::move(texture)) : nullptr;
}

bool HttpDownloadAdapter::MakePersistentUntilNextSession(const std::string& url) {
  // Must come before the mark is saved: the first initialization empties the saved list and would
  // wipe the new mark.
  EnsureCacheInitialized();
  const auto found = _urlToCacheName.find(url);
  if (found == _urlToCacheName.end()) return false;
  auto saved = Prefs().CacheManagerData->UrlToOneSessionPersistentPath();
  saved[url] = found->second;
  Prefs().CacheManagerData->SetUrlToOneSessionPersistentPath(saved);
  return true;
}

void HttpDownloadAdapter::ClearCache(const std::string& url) {
  EnsureCacheInitialized();
  const auto found = _urlToCacheName.find(url);
  if (found == _urlToCacheName.end()) return;
  // Copied because erasing the entry destroys the string that the iterator refers to.
  const std::string name = found->second;
  _urlToCacheName.erase(found);
  try {
    // If deletion fails, the URL is forgotten all the same. GenerateName checks the folder, not
    // the map, so later downloads avoid the leftover file's name.
    _cacheManager->Delete(Location, name);
  } catch (const std::filesystem::filesystem_error& e) {
    app::LogHelper::WriteError("[HttpDownloadAdapter]: Could not delete the cached file of url=\"" + url + "\": " + e.what());
  }
}

}  // namespace tilvane::server
