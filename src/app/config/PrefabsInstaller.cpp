/*
 * Loads the three path catalogues, keeps them in the installer's own members and binds each by
 * type in the container.
 */
#include "app/config/PrefabsInstaller.h"

#include "platform/di/DiContainer.h"

namespace tilvane::app {

void PrefabsInstaller::InstallBindings() {
  // The app:: prefix is needed because the member UIPrefabs hides the type of that name inside the
  // class; the same holds for AudioPrefabs.
  UIPrefabs = std::make_unique<app::UIPrefabs>(ConfigAssets::LoadUIPrefabs());
  AudioPrefabs = std::make_unique<app::AudioPrefabs>(ConfigAssets::LoadAudioPrefabs());
  iAPPrefabs = std::make_unique<IAPPrefabs>(ConfigAssets::LoadIAPPrefabs());
  // The bindings dereference the pointers, so the loads above must come first.
  Container.Bind<app::UIPrefabs>().FromInstance(*UIPrefabs);
  Container.Bind<app::AudioPrefabs>().FromInstance(*AudioPrefabs);
  Container.Bind<IAPPrefabs>().FromInstance(*iAPPrefabs);
}

}  // namespace tilvane::app
