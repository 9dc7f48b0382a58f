// The mixer: a tree of named groups under "Master" and the exposed decibel parameters that set their
// volumes. Authored in assets/audio/mixer.json:
//
//   {"groups": [{"name": "Master", "volume": 0, "parameter": "MasterVolume"},
//               {"name": "Music", "parent": "Master", "parameter": "MusicVolume"}, ...]}
//
// A group names an earlier group as its parent (the top group when it names none or an unknown one). Bad text
// is logged and gives the default mixer: Master with Music and SFX.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioMixerGroup.h"

namespace tilvane::audio {

class AudioMixer {
 public:
  static constexpr std::string_view kPath = "audio/mixer";

  // A new mixer from the assets folder (the default one when the file is missing or bad).
  static std::shared_ptr<AudioMixer> Load(std::string_view path = kPath);
  static std::shared_ptr<AudioMixer> Parse(std::string_view text, std::string_view source = "mixer");
  static std::shared_ptr<AudioMixer> CreateDefault();
  // A new mixer with the same groups, parameters and current volumes.
  std::shared_ptr<AudioMixer> Copy() const;

  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  const std::string& Name() const { return _name; }
  std::shared_ptr<AudioMixerGroup> Master() const { return _groups.front(); }
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return _groups; }
  // Groups whose path is `subPath` or lies under it, or whose path ends with it ("Music", "Master/Music"),
  // in authored order.
  std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
  // The first match, or null.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view subPath) const;

  // Sets an exposed parameter in decibels, held to [-80, 20]. False (and nothing changes) for an unknown
  // name or a value that is not a number.
  bool SetFloat(std::string_view name, float decibels);
  bool GetFloat(std::string_view name, float& decibels) const;
  // Back to the authored value.
  bool ClearFloat(std::string_view name);
  std::vector<std::string> ExposedParameters() const;

 private:
  AudioMixer() = default;
  AudioMixerGroup* ParameterGroup(std::string_view name) const;
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent,
                                            std::string parameter, float volumeDb);

  std::string _name = "AudioMixer";
  std::vector<std::shared_ptr<AudioMixerGroup>> _groups;  // the top group first
};

}  // namespace tilvane::audio
