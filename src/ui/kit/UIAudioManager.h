// Bound beside the event hub for the screens that ask for it. Both operations do nothing: the music and
// sound switches reach the mixer through UIEventManager, which owns them, so there is nothing left here.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::ui {

class UIAudioManager : public di::IInitializable {
 public:
  void Initialize() override;
  void SetupMusicSFXVolume();
};

}  // namespace tilvane::ui
