// Remote content packed in asset bundles, fetched by catalogue key or label through the asset-bundle
// system. Each operation starts one operation of the system, polls it every millisecond, reads its result on
// success and releases it (a loaded asset keeps its operation until Unload). Without a system bound, the
// adapter runs its own over the content shipped in the assets folder, served in process.
// Loaded assets are data: a record type is read from the asset's JSON, a sprite is decoded from the PNG or
// JPEG file its entry carries ({"image": "<Base64 of the file>", "pixelsPerUnit": 100}), nothing is run.
// Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "app/config/ScriptableObjectUtility.h"
#include "app/services/LogHelper.h"
#include "platform/services/AssetBundleSystem.h"
#include "server/AssetReference.h"
#include "server/RemoteContentAdapter.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::render {
struct Sprite;
}

namespace tilvane::server {

class BundleContentAdapter : public RemoteContentAdapter {
 public:
  // The in-process content: its base URL and the folder under the assets root that it serves.
  static constexpr const char* LocalContentBaseUrl = "http://localhost/remote_content/bundles/";
  static constexpr const char* LocalContentFolder = "remote_content/bundles";
  static constexpr const char* BundleCacheFolder = "Tilvane/Cache/RemoteContent/Bundles";

  BundleContentAdapter();
  ~BundleContentAdapter() override;
  // Made directly (tests); the system must outlive the adapter.
  explicit BundleContentAdapter(services::AssetBundleSystem& system);
  void Inject(di::Injector& in);

  async::Task<bool> Initialize() override;
  async::Task<std::optional<bool>> CheckForCatalogUpdates() override;
  async::Task<bool> UpdateCatalogs() override;
  async::Task<std::optional<std::int64_t>> GetDownloadSize(std::vector<std::string> keys) override;
  async::Task<bool> Download(std::vector<std::string> keys, RemoteContentProgressCallback progress) override;

  // The reference's asset: the raw entry for BundleAsset, the decoded image for render::Sprite, else a
  // record of type T read from its JSON; null when the load fails or the entry is not that asset.
  template <class T>
  async::Task<std::shared_ptr<T>> Load(AssetReference reference);
  template <class T>
  void Unload(const AssetReference& reference) {
    UnloadKey(reference.RuntimeKey);
  }

 private:
  async::Task<std::shared_ptr<services::BundleAsset>> LoadEntry(std::string key);
  void UnloadKey(const std::string& key);
  // The sprite of an image entry; null (and a log naming the key) when it is not one.
  static std::shared_ptr<render::Sprite> DecodeSprite(const services::BundleAsset& entry);

  services::AssetBundleSystem* _system = nullptr;
  std::unique_ptr<services::IHttpClient> _ownClient;
  std::unique_ptr<services::AssetBundleSystem> _ownSystem;
  std::map<std::string, services::AssetBundleSystem::Operation<std::shared_ptr<services::BundleAsset>>> _loaded;
};

template <class T>
async::Task<std::shared_ptr<T>> BundleContentAdapter::Load(AssetReference reference) {
  auto entry = co_await LoadEntry(reference.RuntimeKey);
  if (!entry) co_return nullptr;
  if constexpr (std::is_same_v<T, services::BundleAsset>) {
    co_return entry;
  } else if constexpr (std::is_same_v<T, render::Sprite>) {
    auto sprite = DecodeSprite(*entry);
    if (!sprite) UnloadKey(reference.RuntimeKey);
    co_return sprite;
  } else {
    try {
      co_return std::make_shared<T>(app::ScriptableObjectUtility::DeserializeFromJson<T>(entry->text));
    } catch (const std::exception& e) {
      app::LogHelper::WriteError("[BundleContentAdapter]: Asset \"" + reference.RuntimeKey + "\" is not readable: " +
                                 e.what());
      UnloadKey(reference.RuntimeKey);
      co_return nullptr;
    }
  }
}

}  // namespace tilvane::server
