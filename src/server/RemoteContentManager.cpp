/*
 * Turns the providers' key lists into queued downloads and follows each key until it arrives.
 * InitializeAsync brings up the bundle adapter and then runs the first CheckForUpdates, which
 * fills two linked records: each provider's remaining keys, and for each remaining key the
 * providers waiting for it. OnItemDownloaded uses the second to shrink the first and reports a
 * provider finished when its set runs empty. Everything but the start-up itself does nothing, or
 * answers false or empty, until _initialized is set.
 */
#include "server/RemoteContentManager.h"

#include "platform/async/Waits.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "server/BundleContentAdapter.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentProvider.h"

namespace tilvane::server {

void RemoteContentManager::Inject(di::Injector& in) {
  BundleContentAdapter* bundle = nullptr;
  in(bundle)(_remoteContentDownloadManager)(_remoteContentProviders);
  _bundleContentAdapter = bundle;
}

void RemoteContentManager::Initialize() {
  if (_initializing || _initialized) return;
  InitializeAsync().Forget();
}

async::Task<> RemoteContentManager::InitializeAsync() {
  _initializing = true;
  _downloadedSubscription = _remoteContentDownloadManager->OnDownloaded.Add(
      [this](const std::string& key, RemoteContentType type) { OnItemDownloaded(key, type); });
  while (!co_await _bundleContentAdapter->Initialize()) co_await async::DelayRealtime(0.001);
  std::optional<bool> hasUpdate;
  // An empty result means the check gave no answer, unlike false, which ends the loop. Two empty
  // results count as no update, so start-up goes on with the catalogues it has.
  for (int attempt = 0; attempt < 2 && !hasUpdate; ++attempt) {
    if (attempt > 0) co_await async::DelayRealtime(0.001);
    hasUpdate = co_await _bundleContentAdapter->CheckForCatalogUpdates();
  }
  if (hasUpdate.value_or(false)) co_await _bundleContentAdapter->UpdateCatalogs();
  // Set before the event and the check: listeners may query the manager from their handlers, and
  // CheckForUpdates returns at once without it.
  _initialized = true;
  _initializing = false;
  OnInitialized.Invoke();
  CheckForUpdates();
}

void RemoteContentManager::Tick() {
  if (_initialized && core::Time::UnscaledTime() >= _nextAutomaticCheck) CheckForUpdates();
}

void RemoteContentManager::Dispose() {
  if (_downloadedSubscription != 0 && _remoteContentDownloadManager)
    _remoteContentDownloadManager->OnDownloaded.Remove(_downloadedSubscription);
  _downloadedSubscription = 0;
}

void RemoteContentManager::CheckForUpdates() {
  if (!_initialized) return;
  // Every check moves the automatic one, requested checks included: one made at 50 s puts the next
  // automatic check at 170 s.
  _nextAutomaticCheck = core::Time::UnscaledTime() + AutomaticCheckInterval;
  for (RemoteContentProvider* provider : _remoteContentProviders) {
    const RemoteContentType type = provider->GetRemoteContentType();
    if (type == RemoteContentType::None) continue;
    const std::optional<std::string> id = provider->GetKeySetIdentifier();
    const auto existing = _providerToInfo.find(provider);
    // A provider without an id never matches here, so its keys are read again at each check.
    if (id && existing != _providerToInfo.end() && existing->second.keySetId == id) continue;

    // Starts from the old record to keep its downloading flag. A provider still waiting for a and
    // b that now wants b and c gets b and c as remaining keys, but no second OnDownloadStart.
    ProviderInfo info = existing == _providerToInfo.end() ? ProviderInfo{} : existing->second;
    info.remoteContentType = type;
    info.keySetId = id;
    info.keys = provider->GetKeys();
    info.remainingKeys.clear();
    const int priority = provider->GetPriority();
    bool queued = false;
    for (const std::string& key : info.keys) {
      if (_remoteContentDownloadManager->IsDownloaded(key, type)) continue;
      _remoteContentDownloadManager->QueueDownload(key, type, priority, false);
      info.remainingKeys.insert(key);
      queued = true;
    }
    const bool starting = queued && !info.downloading;
    if (starting) info.downloading = true;
    for (const std::string& key : info.remainingKeys) _remainingKeyToProviders[key].insert(provider);
    // Stored before the callbacks, so a handler that asks IsDownloading already sees the new
    // state.
    _providerToInfo[provider] = info;
    if (starting) {
      provider->OnDownloadStart();
      OnDownloadStarted.Invoke(std::type_index(typeid(*provider)));
    }
  }
  StartDownloadNextTurn().Forget();
}

async::Task<> RemoteContentManager::StartDownloadNextTurn() {
  // Waits a frame so that the download begins after the whole provider loop, with its priorities,
  // has been queued.
  co_await async::NextFrame();
  _remoteContentDownloadManager->Download();
}

void RemoteContentManager::OnItemDownloaded(const std::string& key, RemoteContentType type) {
  if (!_initialized) return;
  const auto waiting = _remainingKeyToProviders.find(key);
  if (waiting == _remainingKeyToProviders.end()) return;
  // A copy, because the callbacks below may lead back into CheckForUpdates, which inserts into the
  // set held by the map.
  const std::set<RemoteContentProvider*> providers = waiting->second;
  for (RemoteContentProvider* provider : providers) {
    ProviderInfo& info = _providerToInfo[provider];
    if (info.remoteContentType != type) continue;
    info.remainingKeys.erase(key);
    if (info.downloading && info.remainingKeys.empty()) {
      // Cleared before the callbacks, so IsDownloading already answers false inside them and a new
      // check there can announce a new download.
      info.downloading = false;
      provider->OnDownloadFinish();
      OnDownloadFinished.Invoke(std::type_index(typeid(*provider)));
    }
  }
  _remainingKeyToProviders.erase(key);
}

const RemoteContentManager::ProviderInfo* RemoteContentManager::InfoOf(std::type_index providerType) {
  // Built on the first query and kept. Keys are the providers' run-time types, so a query must
  // name the concrete class; a base class finds nothing. Of two providers of one class, the later
  // in the list is found.
  if (!_typeToProviderValue) {
    _typeToProviderValue.emplace();
    for (RemoteContentProvider* provider : _remoteContentProviders)
      (*_typeToProviderValue)[std::type_index(typeid(*provider))] = provider;
  }
  const auto provider = _typeToProviderValue->find(providerType);
  if (provider == _typeToProviderValue->end()) return nullptr;
  const auto info = _providerToInfo.find(provider->second);
  return info == _providerToInfo.end() ? nullptr : &info->second;
}

bool RemoteContentManager::IsDownloaded(std::type_index providerType, bool checkForUpdates) {
  if (!_initialized) return false;
  if (checkForUpdates) CheckForUpdates();
  const ProviderInfo* info = InfoOf(providerType);
  // An empty key set counts as downloaded, but a provider with no record, such as one whose type
  // is None, does not.
  return info && info->remainingKeys.empty();
}

bool RemoteContentManager::IsDownloading(std::type_index providerType) {
  if (!_initialized) return false;
  const ProviderInfo* info = InfoOf(providerType);
  return info && info->downloading;
}

RemoteContentDownloadProgress RemoteContentManager::GetDownloadProgress(std::type_index providerType) {
  if (!_initialized) return RemoteContentDownloadProgress::Empty();
  const ProviderInfo* info = InfoOf(providerType);
  if (!info) return RemoteContentDownloadProgress::Empty();
  // Measured over all the provider's keys, not just the remaining ones, so keys already present
  // count towards the progress.
  return _remoteContentDownloadManager->GetDownloadProgress({info->keys.begin(), info->keys.end()},
                                                            info->remoteContentType);
}

}  // namespace tilvane::server
