#include "app/audio/AudioItemsInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/di/Provider.h"

namespace tilvane::app {
namespace {

class AudioItemsProvider final : public di::Provider {
 public:
  void* Get() override {
    if (!_items) _items = std::make_unique<AudioItems>(AudioItems::Load());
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
