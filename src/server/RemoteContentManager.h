// Decides what remote content to fetch: asks every registered provider for its keys, queues the missing
// ones at the provider's priority, and tells the provider and listeners when all its keys have arrived.
//
// Start-up waits for the asset-bundle system (retried every millisecond until it starts), checks the
// catalogues twice at most and updates them when the check says so, then evaluates the providers. It
// re-evaluates on request and every 120 s of engine time. A provider whose key-set id is unchanged is
// skipped; keys a provider drops stay queued. Queries by provider type answer false or empty before
// start-up ends. Main thread only.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "server/RemoteContentAdapter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class RemoteContentDownloadManager;
class RemoteContentProvider;

class RemoteContentManager : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  static constexpr double AutomaticCheckInterval = 120.0;

  struct ProviderInfo {
    bool downloading = false;
    std::optional<std::string> keySetId;
    std::set<std::string> keys;
    std::set<std::string> remainingKeys;
    RemoteContentType remoteContentType = RemoteContentType::None;
  };

  RemoteContentManager() = default;
  // Made directly (tests); everything must outlive the manager.
  RemoteContentManager(RemoteContentAdapter& bundleContentAdapter, RemoteContentDownloadManager& downloadManager,
                       std::vector<RemoteContentProvider*> providers)
      : _bundleContentAdapter(&bundleContentAdapter),
        _remoteContentDownloadManager(&downloadManager),
        _remoteContentProviders(std::move(providers)) {}
  void Inject(di::Injector& in);

  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  void CheckForUpdates();
  bool IsInitialized() const { return _initialized; }

  template <class T>
  bool IsDownloaded(bool checkForUpdates = false) {
    return IsDownloaded(std::type_index(typeid(T)), checkForUpdates);
  }
  template <class T>
  bool IsDownloading() {
    return IsDownloading(std::type_index(typeid(T)));
  }
  template <class T>
  RemoteContentDownloadProgress GetDownloadProgress() {
    return GetDownloadProgress(std::type_index(typeid(T)));
  }
  bool IsDownloaded(std::type_index providerType, bool checkForUpdates);
  bool IsDownloading(std::type_index providerType);
  RemoteContentDownloadProgress GetDownloadProgress(std::type_index providerType);

  core::Event<> OnInitialized;
  core::Event<std::type_index> OnDownloadStarted;
  core::Event<std::type_index> OnDownloadFinished;

 private:
  async::Task<> InitializeAsync();
  async::Task<> StartDownloadNextTurn();
  void OnItemDownloaded(const std::string& key, RemoteContentType type);
  const ProviderInfo* InfoOf(std::type_index providerType);

  RemoteContentAdapter* _bundleContentAdapter = nullptr;
  RemoteContentDownloadManager* _remoteContentDownloadManager = nullptr;
  std::vector<RemoteContentProvider*> _remoteContentProviders;
  std::optional<std::map<std::type_index, RemoteContentProvider*>> _typeToProviderValue;
  std::map<RemoteContentProvider*, ProviderInfo> _providerToInfo;
  std::map<std::string, std::set<RemoteContentProvider*>> _remainingKeyToProviders;
  bool _initialized = false;
  bool _initializing = false;
  double _nextAutomaticCheck = 0;
  std::uint64_t _downloadedSubscription = 0;
};

}  // namespace tilvane::server
