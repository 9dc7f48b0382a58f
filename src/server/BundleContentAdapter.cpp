#include "server/BundleContentAdapter.h"

#include "platform/async/Waits.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/engine/Resources.h"
#include "platform/services/LocalContentHttpClient.h"

namespace tilvane::server {
namespace {

constexpr double PollSeconds = 0.001;

template <class T>
async::Task<bool> Wait(services::AssetBundleSystem::Operation<T> operation) {
  while (!operation->IsDone()) co_await async::DelayRealtime(PollSeconds);
  if (operation->Status != services::AssetBundleStatus::Succeeded)
    app::LogHelper::WriteWarning("[BundleContentAdapter]: " + operation->Error);
  co_return operation->Status == services::AssetBundleStatus::Succeeded;
}

bool Missing(services::AssetBundleSystem* system) {
  if (!system) app::LogHelper::WriteWarning("[BundleContentAdapter]: No asset-bundle system is available");
  return !system;
}

}  // namespace

BundleContentAdapter::BundleContentAdapter() = default;
BundleContentAdapter::BundleContentAdapter(services::AssetBundleSystem& system) : _system(&system) {}
BundleContentAdapter::~BundleContentAdapter() = default;

void BundleContentAdapter::Inject(di::Injector& in) {
  in.Optional(_system);
  if (_system) return;
  _ownClient = std::make_unique<services::LocalContentHttpClient>(
      LocalContentBaseUrl, engine::Resources::AssetsRoot() / LocalContentFolder);
  services::AssetBundleSystem::Options options;
  options.baseUrl = LocalContentBaseUrl;
  options.cacheFolder = device::Application::PersistentDataPath() / BundleCacheFolder;
  _ownSystem = std::make_unique<services::AssetBundleSystem>(*_ownClient, options);
  _system = _ownSystem.get();
}

async::Task<bool> BundleContentAdapter::Initialize() {
  if (Missing(_system)) co_return false;
  const auto operation = _system->InitializeAsync();
  const bool ok = co_await Wait(operation);
  _system->Release(operation);
  co_return ok;
}

async::Task<std::optional<bool>> BundleContentAdapter::CheckForCatalogUpdates() {
  if (Missing(_system)) co_return std::nullopt;
  const auto operation = _system->CheckForCatalogUpdates();
  const bool ok = co_await Wait(operation);
  _system->Release(operation);
  if (!ok) co_return std::nullopt;
  co_return !operation->Result.empty();
}

async::Task<bool> BundleContentAdapter::UpdateCatalogs() {
  if (Missing(_system)) co_return false;
  const auto operation = _system->UpdateCatalogs();
  const bool ok = co_await Wait(operation);
  _system->Release(operation);
  co_return ok;
}

async::Task<std::optional<std::int64_t>> BundleContentAdapter::GetDownloadSize(std::vector<std::string> keys) {
  if (keys.empty()) co_return 0;
  if (Missing(_system)) co_return std::nullopt;
  const auto operation = _system->GetDownloadSizeAsync(std::move(keys));
  const bool ok = co_await Wait(operation);
  _system->Release(operation);
  if (!ok) co_return std::nullopt;
  co_return operation->Result;
}

async::Task<bool> BundleContentAdapter::Download(std::vector<std::string> keys, RemoteContentProgressCallback progress) {
  if (keys.empty()) co_return true;
  if (Missing(_system)) co_return false;
  const auto operation = _system->DownloadDependenciesAsync(std::move(keys));
  while (!operation->IsDone()) {
    if (progress) progress(RemoteContentDownloadProgress(operation->DownloadedBytes, operation->TotalBytes));
    co_await async::DelayRealtime(PollSeconds);
  }
  const bool ok = co_await Wait(operation);
  _system->Release(operation);
  co_return ok;
}

async::Task<std::shared_ptr<services::BundleAsset>> BundleContentAdapter::LoadEntry(std::string key) {
  if (key.empty() || Missing(_system)) co_return nullptr;
  const auto operation = _system->LoadAssetAsync(key);
  if (!co_await Wait(operation)) {
    _system->Release(operation);
    co_return nullptr;
  }
  _loaded[key] = operation;
  co_return operation->Result;
}

void BundleContentAdapter::UnloadKey(const std::string& key) {
  const auto found = _loaded.find(key);
  if (found == _loaded.end()) return;
  if (_system) _system->Release(found->second);
  _loaded.erase(found);
}

}  // namespace tilvane::server
