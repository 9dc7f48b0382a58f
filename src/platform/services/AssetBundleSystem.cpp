/*
 * Fetches and checks a JSON catalogue, works out which bundles a set of keys or labels needs,
 * downloads the absent ones into the cache folder and reads assets back from there. Network calls
 * return an operation whose Work coroutine polls the HTTP request and finishes through Succeed or
 * Fail; size queries and asset loads finish before they return. InitializeAsync or UpdateCatalogs
 * must succeed first, since both store the catalogue the lookups use. FetchCatalog checks every
 * bundle reference once, and later lookups rely on that without checking again.
 */
#include "platform/services/AssetBundleSystem.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <system_error>

#include "platform/async/Waits.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/JsonFields.h"
#include "platform/services/HttpClient.h"

namespace tilvane::services {
namespace {

// Pause between polls of a running request; each pause hands control back to the awaiting loop.
constexpr double PollSeconds = 0.001;

// The error type given to the field reader, so that catalogue problems can be caught apart from
// other exceptions. Source "catalog.json", field "bundles" and problem "bad" read "catalog.json:
// bundles: bad"; an empty field drops the middle part.
class CatalogError : public std::runtime_error {
 public:
  CatalogError(const std::string& source, const std::string& field, const std::string& problem)
      : std::runtime_error(source + ": " + (field.empty() ? "" : field + ": ") + problem) {}
};

// Keeps joined paths directly inside the cache folder: "a.bundle" passes, while "", "..",
// "sub/a.bundle" and "sub\a.bundle" are refused.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// The url is taken by value because the coroutine frame must own it across suspensions; http is
// only referenced and must outlive the task. The returned request is finished but not necessarily
// successful, so callers check its result.
async::Task<std::shared_ptr<HttpRequest>> Fetch(IHttpClient& http, std::string url, double timeout,
                                                std::size_t limit) {
  auto request = http.Send("GET", url, {timeout, limit});
  while (!request->IsDone()) co_await async::DelayRealtime(PollSeconds);
  co_return request;
}

template <class T>
void Succeed(AssetBundleOperation<T>& operation, T result) {
  // The result is stored before the status, because a status other than None tells the poller that
  // the operation is done.
  operation.Result = std::move(result);
  operation.Status = AssetBundleStatus::Succeeded;
}

template <class T>
void Fail(AssetBundleOperation<T>& operation, std::string error) {
  operation.Error = std::move(error);
  operation.Status = AssetBundleStatus::Failed;
}

}  // namespace

AssetBundleSystem::AssetBundleSystem(IHttpClient& http, Options options) : _http(http), _options(std::move(options)) {}

// Does not touch _catalog; callers decide whether to keep the result. The error pointer must be
// non-null and stay valid until the task ends, and is written only on failure.
async::Task<std::optional<AssetBundleCatalog>> AssetBundleSystem::FetchCatalog(std::string* error) {
  const std::string url = _options.baseUrl + CatalogFileName;
  const auto request = co_await Fetch(_http, url, _options.timeoutSeconds, MaxCatalogBytes);
  if (request->Response().result != HttpResult::Success) {
    *error = url + ": " + request->Response().error;
    co_return std::nullopt;
  }
  try {
    json::FieldReader<CatalogError> reader(url);
    const json::Json node = reader.Parse(request->Response().body);
    if (!node.is_object()) reader.Fail("not a JSON object");
    AssetBundleCatalog catalog;
    reader.ReadRoot(node, catalog);
    // Names are collected in a full pass before references are checked, so a bundle may depend on
    // one listed after it.
    std::set<std::string> names;
    for (const AssetBundleEntry& bundle : catalog.bundles) {
      if (!IsPlainFileName(bundle.file)) reader.FailAt("bundles", "bad file name \"" + bundle.file + "\"");
      names.insert(bundle.name);
    }
    for (const AssetBundleEntry& bundle : catalog.bundles)
      for (const std::string& dependency : bundle.dependencies)
        if (!names.contains(dependency)) reader.FailAt("bundles", "unknown dependency \"" + dependency + "\"");
    for (const AssetBundleAssetEntry& asset : catalog.assets)
      if (!names.contains(asset.bundle)) reader.FailAt("assets", "unknown bundle \"" + asset.bundle + "\"");
    co_return catalog;
  } catch (const CatalogError& e) {
    *error = e.what();
    co_return std::nullopt;
  }
}

// The returned pointers refer to entries inside _catalog and hold only until it is replaced. An
// empty key list gives an empty result, not an error.
std::optional<std::vector<const AssetBundleEntry*>> AssetBundleSystem::BundlesFor(const std::vector<std::string>& keys,
                                                                                   std::string* error) const {
  if (!_catalog) {
    *error = "the asset-bundle system is not initialised";
    return std::nullopt;
  }
  std::map<std::string, const AssetBundleEntry*> byName;
  for (const AssetBundleEntry& bundle : _catalog->bundles) byName[bundle.name] = &bundle;
  std::vector<const AssetBundleEntry*> out;
  std::set<std::string> seen;
  std::vector<std::string> pending;
  for (const std::string& key : keys) {
    bool found = false;
    for (const AssetBundleAssetEntry& asset : _catalog->assets) {
      // One key may match several assets, by key or by label, and all their bundles are taken.
      const bool labelled = std::find(asset.labels.begin(), asset.labels.end(), key) != asset.labels.end();
      if (asset.key == key || labelled) {
        pending.push_back(asset.bundle);
        found = true;
      }
    }
    if (!found) {
      *error = "no asset has the key or label \"" + key + "\"";
      return std::nullopt;
    }
  }
  // Depth-first walk; the seen set removes repeats and ends dependency cycles. If A needs B and C,
  // and C needs B, the stack goes A, then B C, then B B: the output is A, C, B and the second B is
  // skipped. Dependencies do not come before their dependents.
  while (!pending.empty()) {
    const std::string name = pending.back();
    pending.pop_back();
    if (!seen.insert(name).second) continue;
    // Cannot miss: FetchCatalog refuses a catalogue whose assets or dependencies name an unknown
    // bundle.
    const AssetBundleEntry* bundle = byName.at(name);
    out.push_back(bundle);
    pending.insert(pending.end(), bundle->dependencies.begin(), bundle->dependencies.end());
  }
  return out;
}

// Presence of the file alone counts; size and content are not compared. The error_code overload
// turns a file system error into false instead of an exception.
bool AssetBundleSystem::IsCached(const AssetBundleEntry& bundle) const {
  std::error_code error;
  return std::filesystem::is_regular_file(_options.cacheFolder / bundle.file, error);
}

AssetBundleSystem::Operation<bool> AssetBundleSystem::InitializeAsync() {
  auto operation = std::make_shared<AssetBundleOperation<bool>>();
  // The lambda captures nothing because its closure dies at the end of this statement, while
  // parameters are copied into the coroutine frame. The operation is passed as a raw pointer: a
  // shared_ptr held by its own Work would keep it alive in a cycle.
  operation->Work = [](AssetBundleSystem* self, AssetBundleOperation<bool>* op) -> async::Task<> {
    if (self->_options.failInitialize) co_return Fail(*op, "the asset-bundle system failed to start");
    std::string error;
    auto catalog = co_await self->FetchCatalog(&error);
    if (!catalog) co_return Fail(*op, error);
    // Reached only with a checked catalogue, so a failed call leaves an earlier one in place.
    self->_catalog = std::move(catalog);
    Succeed(*op, true);
  }(this, operation.get());
  return operation;
}

AssetBundleSystem::Operation<std::vector<std::string>> AssetBundleSystem::CheckForCatalogUpdates() {
  auto operation = std::make_shared<AssetBundleOperation<std::vector<std::string>>>();
  operation->Work = [](AssetBundleSystem* self, AssetBundleOperation<std::vector<std::string>>* op) -> async::Task<> {
    if (self->_options.failCatalogCheck) co_return Fail(*op, "the catalogue check failed");
    std::string error;
    const auto catalog = co_await self->FetchCatalog(&error);
    if (!catalog) co_return Fail(*op, error);
    std::vector<std::string> updated;
    // Any difference counts, not only a higher number: with version 3 loaded, a served version 2
    // is reported too. The fetched catalogue is then dropped; UpdateCatalogs fetches again to
    // install it.
    if (!self->_catalog || self->_catalog->version != catalog->version) updated.push_back(CatalogFileName);
    Succeed(*op, std::move(updated));
  }(this, operation.get());
  return operation;
}

AssetBundleSystem::Operation<bool> AssetBundleSystem::UpdateCatalogs() {
  auto operation = std::make_shared<AssetBundleOperation<bool>>();
  operation->Work = [](AssetBundleSystem* self, AssetBundleOperation<bool>* op) -> async::Task<> {
    if (self->_options.failCatalogCheck) co_return Fail(*op, "the catalogue update failed");
    std::string error;
    auto catalog = co_await self->FetchCatalog(&error);
    if (!catalog) co_return Fail(*op, error);
    self->_catalog = std::move(catalog);
    Succeed(*op, true);
  }(this, operation.get());
  return operation;
}

AssetBundleSystem::Operation<std::int64_t> AssetBundleSystem::GetDownloadSizeAsync(std::vector<std::string> keys) {
  auto operation = std::make_shared<AssetBundleOperation<std::int64_t>>();
  std::string error;
  const auto bundles = BundlesFor(keys, &error);
  if (!bundles) {
    Fail(*operation, error);
    return operation;
  }
  std::int64_t size = 0;
  // Shared dependencies count once. With bundles of 100 and 250 bytes and the first cached, the
  // size is 250.
  for (const AssetBundleEntry* bundle : *bundles)
    if (!IsCached(*bundle)) size += bundle->size;
  Succeed(*operation, size);
  return operation;
}

AssetBundleSystem::Operation<bool> AssetBundleSystem::DownloadDependenciesAsync(std::vector<std::string> keys) {
  auto operation = std::make_shared<AssetBundleOperation<bool>>();
  operation->Work = [](AssetBundleSystem* self, AssetBundleOperation<bool>* op, std::vector<std::string> keys) -> async::Task<> {
    std::string error;
    const auto bundles = self->BundlesFor(keys, &error);
    if (!bundles) co_return Fail(*op, error);
    std::vector<const AssetBundleEntry*> missing;
    // The total covers only bundles absent at the start and is complete before the first request,
    // so progress has a fixed end.
    for (const AssetBundleEntry* bundle : *bundles)
      if (!self->IsCached(*bundle)) {
        missing.push_back(bundle);
        op->TotalBytes += bundle->size;
      }
    if (self->_options.failDownload) co_return Fail(*op, "the bundle download failed");
    std::int64_t done = 0;
    for (const AssetBundleEntry* bundle : missing) {
      const std::string url = self->_options.baseUrl + bundle->file;
      // Bundles get ten times the configured timeout, 300 seconds at the default of 30.
      auto request = self->_http.Send("GET", url, {self->_options.timeoutSeconds * 10, MaxBundleBytes});
      while (!request->IsDone()) {
        // Progress is scaled by the catalogue's size, in step with TotalBytes: with 100 bytes
        // done, a 200-byte bundle and a Progress() of 0.25, this gives 150.
        op->DownloadedBytes = done + static_cast<std::int64_t>(static_cast<double>(bundle->size) * request->Progress());
        co_await async::DelayRealtime(PollSeconds);
      }
      // Bundles finished earlier stay cached, so a new call fetches only the rest.
      if (request->Response().result != HttpResult::Success) co_return Fail(*op, url + ": " + request->Response().error);
      // A folder that cannot be created shows up below as a failed write.
      std::error_code ignored;
      std::filesystem::create_directories(self->_options.cacheFolder, ignored);
      const auto target = self->_options.cacheFolder / bundle->file;
      // Written under another name and renamed when complete, so IsCached does not take a
      // half-written file for a bundle.
      const auto temporary = self->_options.cacheFolder / (bundle->file + ".part");
      {
        // The inner scope closes the file before the rename, which Windows can refuse for an open
        // file. A failed open also ends in the flush check.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << request->Response().body;
        if (!out.flush()) co_return Fail(*op, "cannot write " + temporary.string());
      }
      std::error_code renameError;
      std::filesystem::rename(temporary, target, renameError);
      if (renameError) co_return Fail(*op, "cannot write " + target.string() + ": " + renameError.message());
      done += bundle->size;
      op->DownloadedBytes = done;
      // One poll sees each finished bundle, even when the source answers at once.
      co_await async::DelayRealtime(PollSeconds);
    }
    Succeed(*op, true);
  }(this, operation.get(), std::move(keys));
  return operation;
}

AssetBundleSystem::Operation<std::shared_ptr<BundleAsset>> AssetBundleSystem::LoadAssetAsync(std::string key) {
  auto operation = std::make_shared<AssetBundleOperation<std::shared_ptr<BundleAsset>>>();
  const AssetBundleAssetEntry* asset = nullptr;
  if (_catalog)
    for (const AssetBundleAssetEntry& entry : _catalog->assets)
      if (entry.key == key) asset = &entry;
  // Also the outcome before initialisation, when there is no catalogue to search.
  if (!asset) {
    Fail(*operation, "no asset has the key \"" + key + "\"");
    return operation;
  }
  std::string error;
  const auto bundles = BundlesFor({key}, &error);
  if (!bundles) {
    Fail(*operation, error);
    return operation;
  }
  for (const AssetBundleEntry* bundle : *bundles) {
    // Loading never downloads: dependencies must be cached too, although only the asset's own
    // bundle is read.
    if (!IsCached(*bundle)) {
      Fail(*operation, "the bundle \"" + bundle->name + "\" is not downloaded");
      return operation;
    }
  }
  // Always found, since BundlesFor started from this asset's bundle.
  const AssetBundleEntry* own = nullptr;
  for (const AssetBundleEntry* bundle : *bundles)
    if (bundle->name == asset->bundle) own = bundle;
  std::ifstream in(_options.cacheFolder / own->file, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string parseError;
  // An unreadable file leaves the text empty, which is not valid JSON and so fails here.
  const auto node = json::Parse(text, &parseError);
  if (!node || !node->is_object() || !node->contains(key)) {
    Fail(*operation, own->file + ": " + (node ? "no entry for \"" + key + "\"" : "not valid JSON (" + parseError + ")"));
    return operation;
  }
  // The entry is serialised again, so a string value keeps its quotes.
  Succeed(*operation, std::make_shared<BundleAsset>(BundleAsset{key, (*node)[key].dump()}));
  return operation;
}

}  // namespace tilvane::services
