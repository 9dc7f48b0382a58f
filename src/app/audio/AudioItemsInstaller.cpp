#include "app/audio/AudioItemsInstaller.h"

#include <mutex>
#include <string>

#include <memory>

#include "app/config/AssetTexts.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Provider.h"

namespace tilvane::app {
namespace {

// A process that builds many scopes (the headless player starts a game after another) reads the catalogue
// once: the catalogue parsed from the same text is copied rather than parsed again. An asset that changed
// (another resource folder, a test's own catalogue) is parsed afresh.
AudioItems LoadShared() {
  static std::mutex mutex;
  static std::shared_ptr<const std::string> lastText;
  static std::unique_ptr<const AudioItems> lastItems;
  const auto text = AssetTexts::Load(AudioItems::AssetPath);
  if (!text) return AudioItems::Load();  // warns that the game plays no sound
  std::lock_guard lock(mutex);
  if (!lastItems || (lastText != text && *lastText != *text)) {
    lastItems = std::make_unique<const AudioItems>(AudioItems::Parse(*text, AudioItems::AssetPath));
    lastText = text;
  }
  return *lastItems;
}

class AudioItemsProvider final : public di::Provider {
 public:
  void* Get() override {
    if (!_items) _items = std::make_unique<AudioItems>(LoadShared());
    return _items.get();
  }

 private:
  std::unique_ptr<AudioItems> _items;
};

}  // namespace

di::detail::ProviderMaker AudioItemsInstaller::FromAsset() {
  return [](di::DiContainer&) { return std::make_unique<AudioItemsProvider>(); };
}

void AudioItemsInstaller::InstallBindings() { Container.Bind<AudioItems>().FromProvider<AudioItems>(FromAsset()); }

}  // namespace tilvane::app
