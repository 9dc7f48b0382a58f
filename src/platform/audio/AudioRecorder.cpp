/*
 * Keeps the newest events in a ring of reused slots. Record and direct callers of NextEvent both
 * get their slot there, and the queries read through the log's iterator, oldest first.
 */
#include "platform/audio/AudioRecorder.h"

namespace tilvane::audio {

const char* ToString(AudioEventType type) {
  switch (type) {
    case AudioEventType::Play: return "play";
    case AudioEventType::PlayOneShot: return "one-shot";
    case AudioEventType::Stop: return "stop";
    case AudioEventType::End: return "end";
    case AudioEventType::Pause: return "pause";
    case AudioEventType::UnPause: return "unpause";
  }
  return "unknown";
}

void AudioRecorder::Record(AudioEvent event) {
  if (!_keeping) return;
  NextEvent() = std::move(event);
}

AudioEvent& AudioRecorder::NextEvent() {
  AudioEventLog& log = _events;
  if (log._size == kCapacity) {
    AudioEvent& oldest = log._slots[log._first];
    // The oldest slot becomes the newest, so the start moves on by one: from 4095 it goes back to
    // 0.
    log._first = log._first + 1 == kCapacity ? 0 : log._first + 1;
    ++_dropped;
    // The slot still holds the old event's values, so the caller has to overwrite every field.
    return oldest;
  }
  // Below the capacity the log starts at the first slot (it only wraps once full).
  if (log._size == log._slots.size()) {
    if (log._slots.capacity() == 0) log._slots.reserve(kCapacity);  // the log never moves its events
    log._slots.emplace_back();
  }
  return log._slots[log._size++];
}

std::size_t AudioRecorder::Count(AudioEventType type, std::string_view clip) const {
  std::size_t n = 0;
  for (const auto& e : _events) n += e.type == type && (clip.empty() || e.clip == clip);
  return n;
}

std::vector<AudioEvent> AudioRecorder::EventsOf(std::string_view clip) const {
  std::vector<AudioEvent> out;
  for (const auto& e : _events)
    if (e.clip == clip) out.push_back(e);
  return out;
}

// The slots and their text storage stay, and NextEvent fills them again from the first before
// adding more.
void AudioRecorder::Clear() {
  _events._first = 0;
  _events._size = 0;
  _dropped = 0;
}

}  // namespace tilvane::audio
