// The log of what sounded: every start, one-shot, stop, natural end, pause and resume of a source, kept for
// tests and the scripted driver. Headless runs hear nothing, so this is their output.
#pragma once
#include <cstddef>
#include <cstdint>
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

// The kept events, oldest first. Once full it writes each new event over the oldest one's storage, so a long
// run records without allocating.
class AudioEventLog {
 public:
  class const_iterator {
   public:
    const AudioEvent& operator*() const { return (*_log)[_index]; }
    const AudioEvent* operator->() const { return &(*_log)[_index]; }
    const_iterator& operator++() {
      ++_index;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return _index == other._index; }

   private:
    friend class AudioEventLog;
    const_iterator(const AudioEventLog* log, std::size_t index) : _log(log), _index(index) {}
    const AudioEventLog* _log;
    std::size_t _index;
  };

  std::size_t size() const { return _size; }
  bool empty() const { return _size == 0; }
  const AudioEvent& operator[](std::size_t i) const {
    const std::size_t at = _first + i;
    return _slots[at < _slots.size() ? at : at - _slots.size()];
  }
  const AudioEvent& front() const { return (*this)[0]; }
  const AudioEvent& back() const { return (*this)[_size - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, _size}; }

 private:
  friend class AudioRecorder;
  std::vector<AudioEvent> _slots;  // grows to the capacity, then every slot is reused
  std::size_t _first = 0;
  std::size_t _size = 0;
};

class AudioRecorder {
 public:
  // The oldest events go first beyond this many, so long runs stay small.
  static constexpr std::size_t kCapacity = 4096;

  void Record(AudioEvent event);
  // The place of a new event, for a recorder that keeps events: the caller sets every field. Beyond the
  // capacity it is the oldest event's, whose text storage is reused.
  AudioEvent& NextEvent();
  // On from the start. A player that never reads the log (the headless bot) turns it off: nothing is kept
  // then, and the sources make no events to keep. Turning it off leaves the events already kept.
  void SetKeeping(bool keeping) { _keeping = keeping; }
  bool Keeping() const { return _keeping; }
  const AudioEventLog& Events() const { return _events; }
  // Events of this type, of this clip when one is named.
  std::size_t Count(AudioEventType type, std::string_view clip = {}) const;
  std::vector<AudioEvent> EventsOf(std::string_view clip) const;
  std::size_t Dropped() const { return _dropped; }
  void Clear();

 private:
  AudioEventLog _events;
  std::size_t _dropped = 0;
  bool _keeping = true;
};

}  // namespace tilvane::audio
