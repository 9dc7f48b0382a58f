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
  if (_events.size() >= kCapacity) {
    _events.pop_front();
    ++_dropped;
  }
  _events.push_back(std::move(event));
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

void AudioRecorder::Clear() {
  _events.clear();
  _dropped = 0;
}

}  // namespace tilvane::audio
