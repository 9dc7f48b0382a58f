// A sound by name: its length in seconds and, optionally, a sound file (a resource path under assets/) that the
// real output plays. Clips of the catalogue come from AudioClipCatalogue (assets/audio/clips.json).
#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace tilvane::audio {

class AudioClip {
 public:
  AudioClip(std::string name, float length, std::string file = {});

  // The catalogue's clip; a name it lacks is logged once and gives a clip of length 0. Never null.
  static std::shared_ptr<AudioClip> Find(std::string_view name);

  const std::string& Name() const { return _name; }
  float Length() const { return _length; }
  const std::string& File() const { return _file; }
  // True for the stand-in made for a name the catalogue lacks.
  bool IsMissing() const { return _missing; }

 private:
  friend class AudioClipCatalogue;
  std::string _name;
  float _length = 0.0f;
  std::string _file;
  bool _missing = false;
};

}  // namespace tilvane::audio
