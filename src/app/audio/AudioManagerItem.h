// One audio player. Players are made up front from their object template, kept by the pool and handed out
// for an audio item; a released player goes back to the pool.
#pragma once
#include "app/audio/AudioItem.h"
#include "platform/di/MemoryPool.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::app {

class AudioManagerItem : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<AudioManagerItem*, AudioItem> {};
  ~AudioManagerItem() override;

  void OnSpawned(AudioItem item, di::IMemoryPool<AudioManagerItem>* pool);
  void OnDespawned();
  // Back to the pool.
  void Release();

  const AudioItem& Item() const { return _item; }
  bool IsInUse() const { return _pool != nullptr; }

 private:
  AudioItem _item;
  di::IMemoryPool<AudioManagerItem>* _pool = nullptr;
};

}  // namespace tilvane::app
