// A group of the mixer: sources routed to it are scaled by its volume and by every group above it.
#pragma once
#include <memory>
#include <string>

namespace tilvane::audio {

class AudioMixer;

class AudioMixerGroup {
 public:
  const std::string& Name() const { return _name; }
  // Names from the top group down, joined with '/': "Master/Music".
  const std::string& Path() const { return _path; }
  AudioMixerGroup* Parent() const { return _parent.get(); }
  // The exposed parameter that sets this group's volume, or empty.
  const std::string& VolumeParameter() const { return _parameter; }

  float VolumeDecibels() const { return _volumeDb; }
  // This group's own gain (linear), worked out when its level is set.
  float Volume() const { return _volume; }
  // The product of the linear gains from this group up to the top one.
  float EffectiveVolume() const;

 private:
  friend class AudioMixer;
  void SetVolumeDecibels(float decibels);
  std::string _name;
  std::string _path;
  std::string _parameter;
  // Sources hold groups; a group keeps the chain above it alive even if the mixer goes first.
  std::shared_ptr<AudioMixerGroup> _parent;
  float _volumeDb = 0.0f;
  float _volume = 1.0f;  // of 0 dB
  float _authoredDb = 0.0f;
};

}  // namespace tilvane::audio
