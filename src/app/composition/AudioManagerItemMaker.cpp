/*
 * Builds the pool's audio players from a prefab: each is created under AudioManager's transform,
 * switched off, injected and returned.
 */
#include "app/composition/AudioManagerItemMaker.h"

#include "app/audio/AudioManager.h"
#include "app/config/Prefabs.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"

namespace tilvane::app {

AudioManagerItemMaker::AudioManagerItemMaker(di::DiContainer& container, std::string templatePath)
    : _container(container), _templatePath(std::move(templatePath)) {}

AudioManagerItem* AudioManagerItemMaker::Make() {
  // Resolved at each Make rather than in the constructor, so creating the maker does not itself
  // require AudioManager.
  AudioManager& manager = _container.Resolve<AudioManager>();
  AudioManagerItem& item = engine::Resources::Instantiate<AudioManagerItem>(_templatePath, &manager.transform());
  item.gameObject().SetActive(false);  // idle until handed out
  _container.Inject(item);
  return &item;
}

di::PoolBuilder<AudioManagerPool>::MakerMaker AudioManagerItemMaker::Recipe(const AudioPrefabs& prefabs) {
  // Captures the path by value, not the prefabs reference, because the recipe runs later, when a
  // container is supplied.
  return [path = prefabs.AudioManagerItemPrefab](di::DiContainer& container) {
    return std::make_unique<AudioManagerItemMaker>(container, path);
  };
}

}  // namespace tilvane::app
