// A view component that shows remote content once it is there: when its object starts it loads the content
// (after the remote content manager has started, when it has not yet), keeps trying until an attempt
// succeeds, and gives the content back when unloaded or destroyed. An attempt that fails waits for the
// next frame before the next try, so content that is not there yet never holds a frame. Unload during a
// load lets the attempt end and then gives back what it got. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "app/services/LogHelper.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"
#include "server/AssetReference.h"
#include "server/RemoteContentLoadingManager.h"

namespace tilvane::server {

class RemoteContentManager;

class RemoteContentLoader : public engine::Component {
 public:
  void Inject(di::Injector& in);
  // Made directly (tests): the manager must outlive the loader.
  void SetRemoteContentManager(RemoteContentManager& manager) { _remoteContentManager = &manager; }

  void Start() override;
  void OnDestroy() override;

  // Asks for the content and loads it unless loading, loaded or waiting for the manager's start.
  void Load();
  // Withdraws the request and gives the content back.
  void Unload();

  bool IsLoading() const { return _isLoading; }
  bool IsLoaded() const { return _isLoaded; }

 protected:
  // True when the content is now shown.
  virtual async::Task<bool> OnLoad() = 0;
  virtual void OnUnload() = 0;

 private:
  async::Task<> LoadAsync();
  void StopListening();

  RemoteContentManager* _remoteContentManager = nullptr;
  std::uint64_t _initializedSubscription = 0;
  bool _listeningToInitialize = false;
  bool _isLoading = false;
  bool _isLoaded = false;
  bool _shouldLoad = false;
  std::optional<async::Task<>> _loadTask;  // owned, so a destroyed loader ends its load
};

// Loads the asset of `assetReference` through the loading manager, which shares it between loaders.
template <class TAsset>
class RemoteContentLoaderByAssetReference : public RemoteContentLoader {
 public:
  void Inject(di::Injector& in) {
    RemoteContentLoader::Inject(in);
    in(_remoteContentLoadingManager);
  }
  void SetRemoteContentLoadingManager(RemoteContentLoadingManager& manager) { _remoteContentLoadingManager = &manager; }

  AssetReference assetReference;

 protected:
  virtual void UseAsset(const std::shared_ptr<TAsset>& asset) = 0;
  virtual void UnuseAsset() = 0;

  async::Task<bool> OnLoad() override {
    const auto asset = co_await _remoteContentLoadingManager->template Load<TAsset>(assetReference);
    if (!asset) co_return false;
    try {
      UseAsset(asset);
    } catch (const std::exception& e) {
      LogUseError(e);
    }
    co_return true;
  }
  void OnUnload() override {
    try {
      UnuseAsset();
    } catch (const std::exception& e) {
      app::LogHelper::WriteError(
          std::string("[RemoteContentLoaderByAssetReference]: Exception on unusing asset before unload: ") + e.what());
    }
    _remoteContentLoadingManager->template Unload<TAsset>(assetReference);
  }

 private:
  static void LogUseError(const std::exception& e) {
    app::LogHelper::WriteError(std::string("[RemoteContentLoaderByAssetReference]: Exception on using asset after load: ") +
                               e.what());
  }

  RemoteContentLoadingManager* _remoteContentLoadingManager = nullptr;
};

}  // namespace tilvane::server
