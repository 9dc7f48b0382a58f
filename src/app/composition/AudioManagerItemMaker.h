// Makes the audio pool's players from their object template, under the "AudioManager" object.
#pragma once
#include <string>

#include "app/audio/AudioManagerItem.h"
#include "app/audio/AudioManagerPool.h"
#include "platform/di/PoolBuilder.h"

namespace tilvane::app {

struct AudioPrefabs;

class AudioManagerItemMaker final : public di::detail::ItemMaker<AudioManagerItem> {
 public:
  AudioManagerItemMaker(di::DiContainer& container, std::string templatePath);
  AudioManagerItem* Make() override;

  // The pool binding's maker for the template named in `prefabs`.
  static di::PoolBuilder<AudioManagerPool>::MakerMaker Recipe(const AudioPrefabs& prefabs);

 private:
  di::DiContainer& _container;
  std::string _templatePath;
};

}  // namespace tilvane::app
