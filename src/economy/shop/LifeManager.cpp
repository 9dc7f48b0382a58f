#include "economy/shop/LifeManager.h"

#include <algorithm>

#include "app/config/ResourceType.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {

LifeManager::~LifeManager() = default;

void LifeManager::Inject(di::Injector& in) {
  in(_playerPrefsManager);
  RefreshInfiniteLife();
}

int LifeManager::GetCurrentLives() const { return std::min(_playerPrefsManager->ResourcesData->Lives(), MaxLives); }

void LifeManager::ConsumeLife(bool isInBackground) {
  (void)isInBackground;
  RefreshInfiniteLife();
  if (HasInfiniteLife.Value()) return;
  auto& resources = *_playerPrefsManager->ResourcesData;
  if (resources.Lives() > 0) resources.SetLives(resources.Lives() - 1);
}

void LifeManager::Update() { RefreshInfiniteLife(); }

void LifeManager::RefreshInfiniteLife() {
  if (_playerPrefsManager == nullptr) return;
  const bool running = _playerPrefsManager->ResourcesData->GetResourceAmount(app::ResourceType::InfiniteLife) > 0;
  if (running != HasInfiniteLife.Value()) HasInfiniteLife.SetValue(running);
}

}  // namespace tilvane::economy
