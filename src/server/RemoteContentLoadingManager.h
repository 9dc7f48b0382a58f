// Assets loaded out of downloaded bundles by reference, shared by count: the first Load of a key loads it,
// later Loads add a user, each Unload removes one, and the last releases the asset. Loads of every key run
// strictly one after another (a load waits, polling every millisecond, while another runs). A load that
// fails or throws gives null and stores nothing. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "server/AssetReference.h"
#include "server/BundleContentAdapter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class RemoteContentLoadingManager {
 public:
  RemoteContentLoadingManager() = default;
  // Made directly (tests); the adapter must outlive the manager.
  explicit RemoteContentLoadingManager(BundleContentAdapter& adapter) : _bundleContentAdapter(&adapter) {}
  void Inject(di::Injector& in);

  template <class T>
  async::Task<std::shared_ptr<T>> Load(AssetReference reference);
  template <class T>
  bool Unload(const AssetReference& reference);
  template <class T>
  int GetLoadCount(const AssetReference& reference) const {
    const auto key = GetKey(reference);
    if (!key) return 0;
    const auto found = _keyToRefCount.find(*key);
    return found == _keyToRefCount.end() ? 0 : found->second;
  }
  // The reference's run-time key; none when it has no key.
  static std::optional<std::string> GetKey(const AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) return std::nullopt;
    return reference.RuntimeKey;
  }

 private:
  struct Loaded {
    std::shared_ptr<void> asset;
    std::type_index type;
  };

  BundleContentAdapter* _bundleContentAdapter = nullptr;
  std::map<std::string, int> _keyToRefCount;
  std::map<std::string, Loaded> _keyToObject;
  bool _loading = false;
};

template <class T>
async::Task<std::shared_ptr<T>> RemoteContentLoadingManager::Load(AssetReference reference) {
  const auto key = GetKey(reference);
  if (!key) co_return nullptr;
  while (_loading) co_await async::DelayRealtime(0.001);
  if (const auto found = _keyToObject.find(*key); found != _keyToObject.end()) {
    // One key is one asset: asked as another type, it is not that asset.
    if (found->second.type != std::type_index(typeid(T))) co_return nullptr;
    ++_keyToRefCount[*key];
    co_return std::static_pointer_cast<T>(found->second.asset);
  }
  _loading = true;
  // Cleared however the load ends, also when its caller is destroyed mid-load and the frame goes with it.
  struct LoadingScope {
    bool* flag;
    ~LoadingScope() { *flag = false; }
  } scope{&_loading};
  std::shared_ptr<T> asset;
  try {
    asset = co_await _bundleContentAdapter->Load<T>(reference);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError("[RemoteContentLoadingManager]: Loading \"" + *key + "\" failed: " + e.what());
    asset = nullptr;
  }
  if (asset) {
    _keyToRefCount[*key] = 1;
    _keyToObject.insert_or_assign(*key, Loaded{asset, std::type_index(typeid(T))});
  }
  co_return asset;
}

template <class T>
bool RemoteContentLoadingManager::Unload(const AssetReference& reference) {
  const auto key = GetKey(reference);
  if (!key) return false;
  const auto found = _keyToRefCount.find(*key);
  if (found == _keyToRefCount.end()) return false;
  if (--found->second <= 0) {
    _bundleContentAdapter->Unload<T>(reference);
    _keyToRefCount.erase(found);
    _keyToObject.erase(*key);
  }
  return true;
}

}  // namespace tilvane::server
