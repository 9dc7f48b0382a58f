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
// once, and its scopes share the catalogue parsed from the same text: nothing writes to a catalogue once it is
// read. An asset that changed (another resource folder, a test's own catalogue) is parsed afresh; a scope
// keeps the catalogue it started with.
std::shared_ptr<const AudioItems> LoadShared() {
  static std::mutex mutex;
  static std::shared_ptr<const std::string> lastText;
  static std::shared_ptr<const AudioItems> lastItems;
  const auto text = AssetTexts::Load(AudioItems::AssetPath);
  if (!text) return std::make_shared<const AudioItems>(AudioItems::Load());  // warns that the game plays no sound
  std::lock_guard lock(mutex);
  if (!lastItems || (lastText != text && *lastText != *text)) {
    lastItems = std::make_shared<const AudioItems>(AudioItems::Parse(*text, AudioItems::AssetPath));
    lastText = text;
  }
  return lastItems;
}

class AudioItemsProvider final : public di::Provider {
 public:
  void* Get() override {
    if (!_items) _items = LoadShared();
    // The catalogue's readers take it as bound, without const; none writes to it.
    return const_cast<AudioItems*>(_items.get());
  }

 private:
  std::shared_ptr<const AudioItems> _items;
};

}  // namespace

di::detail::ProviderMaker AudioItemsInstaller::FromAsset() {
  return [](di::DiContainer&) { return std::make_unique<AudioItemsProvider>(); };
}

void AudioItemsInstaller::InstallBindings() { Container.Bind<AudioItems>().FromProvider<AudioItems>(FromAsset()); }

}  // namespace tilvane::app
