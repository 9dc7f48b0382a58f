// The game-design constants served by the configuration manager by type.
#pragma once

namespace tilvane::app {

struct DesignConfigs {
  // Mixer volumes in decibels of the switched-on music and sound groups.
  float MusicMaxVolume = 0.0f;
  float SFXMaxVolume = 0.0f;
  float coreSfxMaxVolume = 0.0f;
  float metaSfxMaxVolume = 0.0f;
  float miniGameSfxMaxVolume = 0.0f;
  // Seconds over which a group's volume moves to a new value.
  float AudioFadeOutDuration = 0.5f;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("MusicMaxVolume", self.MusicMaxVolume);
    field("SFXMaxVolume", self.SFXMaxVolume);
    field("coreSfxMaxVolume", self.coreSfxMaxVolume);
    field("metaSfxMaxVolume", self.metaSfxMaxVolume);
    field("miniGameSfxMaxVolume", self.miniGameSfxMaxVolume);
    field("AudioFadeOutDuration", self.AudioFadeOutDuration);
  }
};

}  // namespace tilvane::app
