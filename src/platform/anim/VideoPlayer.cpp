#include "platform/anim/VideoPlayer.h"

#include <algorithm>

#include "platform/core/Time.h"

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
  if (!_playing) return;
  _time = std::min(length, _time + core::Time::DeltaTime());
  if (_time >= length) _playing = false;
}

}  // namespace tilvane::anim
