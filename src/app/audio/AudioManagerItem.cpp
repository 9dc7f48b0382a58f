#include "app/audio/AudioManagerItem.h"

#include "platform/engine/GameObject.h"

namespace tilvane::app {

AudioManagerItem::~AudioManagerItem() = default;

void AudioManagerItem::OnSpawned(AudioItem item, di::IMemoryPool<AudioManagerItem>* pool) {
  _item = std::move(item);
  _pool = pool;
  gameObject().SetActive(true);
}

void AudioManagerItem::OnDespawned() {
  _pool = nullptr;
  _item = {};
  gameObject().SetActive(false);
}

void AudioManagerItem::Release() {
  if (_pool) _pool->Despawn(this);
}

}  // namespace tilvane::app
