// Every sound of the game by name, from assets/audio/clips.json:
//
//   {"clips": {"click": {"length": 0.12, "file": "audio/sounds/click.wav"}, "coin": 0.4}}
//
// A number alone is a length without a file. Bad text is logged and gives an empty catalogue; a file that
// would leave the assets folder is dropped.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace tilvane::audio {

class AudioClipCatalogue {
 public:
  static constexpr std::string_view kPath = "audio/clips";

  // Loaded on first use, and again when the assets folder moves.
  static std::shared_ptr<const AudioClipCatalogue> Shared();
  static void SetShared(std::shared_ptr<const AudioClipCatalogue> catalogue);
  static void Reset();
  static std::shared_ptr<const AudioClipCatalogue> Parse(std::string_view text, std::string_view source = "clips");

  // Never null; see AudioClip::Find.
  std::shared_ptr<AudioClip> Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return _clips.count(name) > 0; }
  std::size_t Size() const { return _clips.size(); }

 private:
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips;
  mutable std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _unknown;
};

}  // namespace tilvane::audio
