// The pool of audio players. It holds its players from creation, under the "AudioManager" object.
#pragma once
#include "app/audio/AudioManagerItem.h"
#include "platform/di/MemoryPool.h"

namespace tilvane::app {

class AudioManagerPool : public di::MemoryPool<AudioManagerItem, const AudioItem&> {
 public:
  static constexpr int InitialSize = 7;
};

}  // namespace tilvane::app
