// The log of what sounded: every start, one-shot, stop, natural end, pause and resume of a source, kept for
// tests and the scripted driver. Headless runs hear nothing, so this is their output.
#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::audio {

enum class AudioEventType { Play, PlayOneShot, Stop, End, Pause, UnPause };
const char* ToString(AudioEventType type);

struct AudioEvent {
  AudioEventType type = AudioEventType::Play;
  std::string clip;
  std::string group;   // the mixer group's path, empty when routed to none
  std::string source;  // the source object's path
  float volume = 0.0f;  // effective: source volume, mute and the group chain
  bool loop = false;
  double time = 0.0;  // unscaled seconds since start-up
  std::int64_t frame = 0;
};

class AudioRecorder {
 public:
  // The oldest events go first beyond this many, so long runs stay small.
  static constexpr std::size_t kCapacity = 4096;

  void Record(AudioEvent event);
  // On from the start. A player that never reads the log (the headless bot) turns it off: nothing is kept
  // then, and the sources make no events to keep. Turning it off leaves the events already kept.
  void SetKeeping(bool keeping) { _keeping = keeping; }
  bool Keeping() const { return _keeping; }
  const std::deque<AudioEvent>& Events() const { return _events; }
  // Events of this type, of this clip when one is named.
  std::size_t Count(AudioEventType type, std::string_view clip = {}) const;
  std::vector<AudioEvent> EventsOf(std::string_view clip) const;
  std::size_t Dropped() const { return _dropped; }
  void Clear();

 private:
  std::deque<AudioEvent> _events;
  std::size_t _dropped = 0;
  bool _keeping = true;
};

}  // namespace tilvane::audio
