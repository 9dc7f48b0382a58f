/*
 * Simulates video playback with a frame countdown and a clock, switching game objects on and off
 * in place of pictures. Prepare arms the countdown, Update runs it down and advances the time, and
 * Play takes effect only once preparation is done. Nothing rewinds the time, so a finished video
 * stays at its end.
 */
#include "platform/anim/VideoPlayer.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"

namespace tilvane::anim {

void VideoPlayer::Prepare() {
  if (_prepared || prepareFrames < 0) {
    _preparing = !_prepared && prepareFrames >= 0;
    return;
  }
  _preparing = true;
  _framesLeft = prepareFrames;
  if (_framesLeft == 0) {
    _preparing = false;
    _prepared = true;
  }
}

void VideoPlayer::Play() {
  if (_prepared) _playing = _time < length;
}

void VideoPlayer::Stop() { _playing = false; }

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
  const auto found = std::find(_mutedTracks.begin(), _mutedTracks.end(), track);
  if (mute && found == _mutedTracks.end()) _mutedTracks.push_back(track);
  if (!mute && found != _mutedTracks.end()) _mutedTracks.erase(found);
}

bool VideoPlayer::GetDirectAudioMute(int track) const {
  return std::find(_mutedTracks.begin(), _mutedTracks.end(), track) != _mutedTracks.end();
}

void VideoPlayer::Update() {
  if (_preparing && --_framesLeft <= 0) {
    _preparing = false;
    _prepared = true;
  }
  if (!_playing) return ShowFrame();
  _time = std::min(length, _time + core::Time::DeltaTime());
  if (_time >= length) _playing = false;
  ShowFrame();
}

void VideoPlayer::ShowFrame() {
  if (frames.empty()) return;
  const auto count = static_cast<int>(frames.size());
  // With 4 frames and a length of 30, time 10 gives index 1 (1.33 truncated); time 30 gives 4,
  // which the min holds at 3.
  const int shown = length > 0.0f ? std::min(count - 1, static_cast<int>(_time / length * static_cast<float>(count))) : 0;
  for (int i = 0; i < count; ++i) {
    if (engine::GameObject* frame = frames[static_cast<std::size_t>(i)].Get(); frame != nullptr && frame->ActiveSelf() != (i == shown))
      frame->SetActive(i == shown);
  }
}

}  // namespace tilvane::anim
