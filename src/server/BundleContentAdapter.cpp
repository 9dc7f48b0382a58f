/*
 * Turns the operations of an asset-bundle system into awaitable results, where a failed operation
 * becomes a logged warning and false, an empty optional or null. The calls share _system, so an
 * adapter made without one needs Inject before them. LoadEntry stores the operation of a loaded
 * asset in _loaded, and UnloadKey gives it back to the system. DecodeSprite works on an entry
 * already loaded and touches no operation.
 */
#include "server/BundleContentAdapter.h"

#include "platform/async/Waits.h"
#include "platform/crypto/Base64.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/Texture2D.h"
#include "platform/services/LocalContentHttpClient.h"

namespace tilvane::server {
namespace {

constexpr double PollSeconds = 0.001;

// The operation is taken by value, so the coroutine holds its own handle across the waits. It does
// not release the operation; that stays with the caller.
template <class T>
async::Task<bool> Wait(services::AssetBundleSystem::Operation<T> operation) {
  while (!operation->IsDone()) co_await async::DelayRealtime(PollSeconds);
  if (operation->Status != services::AssetBundleStatus::Succeeded)
    app::LogHelper::WriteWarning("[BundleContentAdapter]: " + operation->Error);
  co_return operation->Status == services::AssetBundleStatus::Succeeded;
}

// An image packed in a bundle: the file's bytes in Base64.
struct BundleImage {
  std::string image;
  float pixelsPerUnit = render::Texture2D::DefaultPixelsPerUnit;
};
TILVANE_JSON_RECORD(BundleImage) {
  f("image", r.image);
  f("pixelsPerUnit", r.pixelsPerUnit, json::Check::Positive);
}

class ImageEntryError : public std::runtime_error {
 public:
  // An empty field name is left out, giving "source: problem" instead of "source: field: problem".
  ImageEntryError(const std::string& source, const std::string& field, const std::string& problem)
      : std::runtime_error(source + ": " + (field.empty() ? "" : field + ": ") + problem) {}
};

// True means the caller must stop, as there is no system to call.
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
  // The client is made first because the system is built on a reference to it. The members are
  // declared in the same order, so the system is also destroyed before its client.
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

// Three outcomes: empty when the check could not be made, false when it found nothing to update,
// true when at least one catalogue is listed.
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
  // No keys need no system, so the answer is 0 even when none is available.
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
  // Polls here rather than in Wait so that progress can be reported. The callback runs only while
  // the operation is unfinished, so a caller must take completion from the returned value and not
  // from a last report.
  while (!operation->IsDone()) {
    if (progress) progress(RemoteContentDownloadProgress(operation->DownloadedBytes, operation->TotalBytes));
    co_await async::DelayRealtime(PollSeconds);
  }
  // The operation is already done, so this only logs a failure and yields the outcome.
  const bool ok = co_await Wait(operation);
  _system->Release(operation);
  co_return ok;
}

async::Task<std::shared_ptr<services::BundleAsset>> BundleContentAdapter::LoadEntry(std::string key) {
  if (key.empty() || Missing(_system)) co_return nullptr;
  const auto operation = _system->LoadAssetAsync(key);
  if (!co_await Wait(operation)) {
    // A failed load is released at once and never enters _loaded, so a later UnloadKey for it does
    // nothing.
    _system->Release(operation);
    co_return nullptr;
  }
  _loaded[key] = operation;
  co_return operation->Result;
}

std::shared_ptr<render::Sprite> BundleContentAdapter::DecodeSprite(const services::BundleAsset& entry) {
  std::string error;
  std::optional<render::Bitmap> bitmap;
  float pixelsPerUnit = render::Texture2D::DefaultPixelsPerUnit;
  // Errors reach the check below in two ways: the reader throws, while the Base64 and image
  // decoders fill in the error text. Either way the bitmap stays empty.
  try {
    json::FieldReader<ImageEntryError> reader(entry.key);
    const json::Json node = reader.Parse(entry.text);
    if (!node.is_object()) reader.Fail("not a JSON object");
    BundleImage image;
    reader.ReadRoot(node, image);
    // Copied out because the record ends with the try block, while the scale is needed once the
    // sprite exists.
    pixelsPerUnit = image.pixelsPerUnit;
    if (const auto bytes = crypto::Base64::Decode(image.image, &error)) bitmap = render::ImageDecoder::Decode(*bytes, &error);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!bitmap) {
    app::LogHelper::WriteError("[BundleContentAdapter]: Asset \"" + entry.key + "\" is not an image: " + error);
    return nullptr;
  }
  auto texture = std::make_shared<render::Texture2D>();
  texture->pixels = std::move(*bitmap);
  auto sprite = render::Sprite::Whole(std::move(texture));
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

void BundleContentAdapter::UnloadKey(const std::string& key) {
  const auto found = _loaded.find(key);
  // A key that is not loaded is ignored, so unloading twice releases once.
  if (found == _loaded.end()) return;
  // Released before the erase, which destroys the stored handle and makes the iterator invalid.
  if (_system) _system->Release(found->second);
  _loaded.erase(found);
}

}  // namespace tilvane::server
