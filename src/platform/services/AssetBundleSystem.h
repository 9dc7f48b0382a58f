// The asset-bundle system: assets packed in bundle files, listed in an authored catalogue and fetched by
// catalogue key or label over an HTTP client (the content server on loopback, or the in-process content
// client that serves the same folder). Bundles are downloaded whole into a cache folder with byte progress,
// together with the bundles they depend on; a loaded asset is the JSON text of its entry in its bundle.
//
// The catalogue ("catalog.json" under the base URL): a version, the bundles (file name, size in bytes,
// dependencies) and the assets (key, bundle, labels). A malformed catalogue is an error naming the file.
// Bundle file names are plain names, or the catalogue is refused, so nothing is written outside the cache
// folder. Bundles are data: they are parsed as JSON, never run.
//
// Every call starts an operation that the caller polls; it runs on the main thread's frame loop. Failure
// injection (start, catalogue check, download) serves tests and the debug panel.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::services {

class IHttpClient;

struct AssetBundleEntry {
  std::string name;
  std::string file;
  std::int64_t size = 0;
  std::vector<std::string> dependencies;
};
TILVANE_JSON_RECORD(AssetBundleEntry) {
  f("name", r.name);
  f("file", r.file);
  f("size", r.size, json::Check::NonNegative);
  f("dependencies", r.dependencies);
}

struct AssetBundleAssetEntry {
  std::string key;
  std::string bundle;
  std::vector<std::string> labels;
};
TILVANE_JSON_RECORD(AssetBundleAssetEntry) {
  f("key", r.key);
  f("bundle", r.bundle);
  f("labels", r.labels);
}

struct AssetBundleCatalog {
  int version = 0;
  std::vector<AssetBundleEntry> bundles;
  std::vector<AssetBundleAssetEntry> assets;
};
TILVANE_JSON_RECORD(AssetBundleCatalog) {
  f("version", r.version);
  f("bundles", r.bundles);
  f("assets", r.assets);
}

enum class AssetBundleStatus { None = 0, Succeeded = 1, Failed = 2 };

// One call in progress. Status stays None while it runs.
template <class T>
struct AssetBundleOperation {
  AssetBundleStatus Status = AssetBundleStatus::None;
  bool IsDone() const { return Status != AssetBundleStatus::None; }
  T Result{};
  std::string Error;
  std::int64_t DownloadedBytes = 0;
  std::int64_t TotalBytes = 0;
  bool Released = false;
  // The running call; it refers to this operation, which owns it (dropping the operation ends the call).
  async::Task<> Work;
};

struct BundleAsset {
  std::string key;
  std::string text;  // the entry's JSON
};

class AssetBundleSystem {
 public:
  static constexpr const char* CatalogFileName = "catalog.json";
  static constexpr std::size_t MaxCatalogBytes = 1024 * 1024;
  static constexpr std::size_t MaxBundleBytes = 256 * 1024 * 1024;

  struct Options {
    std::string baseUrl;  // ends with "/"
    std::filesystem::path cacheFolder;
    double timeoutSeconds = 30;
    bool failInitialize = false;
    bool failCatalogCheck = false;
    bool failDownload = false;
  };
  template <class T>
  using Operation = std::shared_ptr<AssetBundleOperation<T>>;

  // The client must outlive the system.
  AssetBundleSystem(IHttpClient& http, Options options);
  Options& Settings() { return _options; }

  Operation<bool> InitializeAsync();
  // The names of the catalogues with an update (this system has one).
  Operation<std::vector<std::string>> CheckForCatalogUpdates();
  Operation<bool> UpdateCatalogs();
  // Bytes still to download for the keys or labels (their bundles and dependencies).
  Operation<std::int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
  // Downloads the bundles of the keys or labels, merged as a union.
  Operation<bool> DownloadDependenciesAsync(std::vector<std::string> keys);
  Operation<std::shared_ptr<BundleAsset>> LoadAssetAsync(std::string key);
  template <class T>
  void Release(const Operation<T>& operation) {
    if (operation) operation->Released = true;
  }

  const std::optional<AssetBundleCatalog>& Catalog() const { return _catalog; }
  bool IsCached(const AssetBundleEntry& bundle) const;

 private:
  async::Task<std::optional<AssetBundleCatalog>> FetchCatalog(std::string* error);
  // The bundles the keys or labels need, dependencies included, each once; unknown keys are an error.
  std::optional<std::vector<const AssetBundleEntry*>> BundlesFor(const std::vector<std::string>& keys,
                                                                 std::string* error) const;

  IHttpClient& _http;
  Options _options;
  std::optional<AssetBundleCatalog> _catalog;
};

}  // namespace tilvane::services
