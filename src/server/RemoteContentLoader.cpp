/*
 * Drives one piece of remote content from request to release. Start either loads at once or waits
 * for OnInitialized; Load runs LoadAsync, which repeats OnLoad until it answers true. _shouldLoad
 * holds what the caller wants now, while _isLoading and _isLoaded hold what has happened, so a
 * request can change while an attempt is suspended.
 */
#include "server/RemoteContentLoader.h"

#include "platform/di/Injector.h"
#include "server/RemoteContentManager.h"

namespace tilvane::server {
namespace {

void LogLoadError(const std::exception& e) {
  app::LogHelper::WriteError(std::string("[RemoteContentLoader]: Exception on loading: ") + e.what());
}

}  // namespace

void RemoteContentLoader::Inject(di::Injector& in) { in(_remoteContentManager); }

void RemoteContentLoader::Start() {
  if (_remoteContentManager->IsInitialized()) {
    Load();
    return;
  }
  _shouldLoad = true;
  _listeningToInitialize = true;
  _initializedSubscription = _remoteContentManager->OnInitialized.Add([this] {
    // Comes before Load, which returns at once while _listeningToInitialize is set. An Unload
    // during the wait has cleared _shouldLoad, so then nothing loads.
    StopListening();
    if (_shouldLoad) Load();
  });
}

void RemoteContentLoader::StopListening() {
  if (!_listeningToInitialize) return;
  _listeningToInitialize = false;
  _remoteContentManager->OnInitialized.Remove(_initializedSubscription);
  _initializedSubscription = 0;
}

void RemoteContentLoader::OnDestroy() {
  StopListening();
  Unload();
  _loadTask.reset();
}

void RemoteContentLoader::Load() {
  _shouldLoad = true;
  // Setting the request first matters: Unload then Load during one attempt keeps the content,
  // because LoadAsync reads _shouldLoad only after OnLoad returns.
  if (_isLoading || _isLoaded || _listeningToInitialize) return;
  _loadTask.emplace(LoadAsync());
}

async::Task<> RemoteContentLoader::LoadAsync() {
  _isLoading = true;
  struct LoadingScope {
    bool* flag;
    // Runs also when OnDestroy resets the task and the suspended frame goes, so the flag never
    // stays set.
    ~LoadingScope() { *flag = false; }
  } scope{&_isLoading};
  try {
    bool loaded = false;
    while (_shouldLoad) {
      loaded = co_await OnLoad();
      if (loaded) break;
      co_await async::NextFrame();
    }
    _isLoaded = true;
    // Unload during the attempt left the release to this point. If the last OnLoad answered false
    // there is nothing to give back, so OnUnload is not called.
    if (!_shouldLoad) {
      if (loaded) OnUnload();
      _isLoaded = false;
    }
  } catch (const std::exception& e) {
    LogLoadError(e);
  }
}

void RemoteContentLoader::Unload() {
  _shouldLoad = false;
  if (!_isLoading && _isLoaded) {
    OnUnload();
    _isLoaded = false;
  }
}

}  // namespace tilvane::server
