// The video player's stand-in: a video named by its URL (or clip) that becomes prepared `prepareFrames`
// frames after Prepare (never, when negative), then plays in game time for `length` seconds and stops.
// Nothing is decoded: the view shows a still, or an authored clip's `frames`, each in turn for an equal share of
// the length (the first before playing). Audio tracks can be muted one by one. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::anim {

class VideoPlayer final : public engine::Component {
 public:
  std::string url;
  float length = 30.0f;
  int prepareFrames = 3;
  int audioTrackCount = 1;
  std::vector<engine::Ref<engine::GameObject>> frames;

  void Prepare();
  bool IsPrepared() const { return _prepared; }
  // Starts playing a prepared video from where it is; before preparation it does nothing.
  void Play();
  void Stop();
  bool IsPlaying() const { return _playing; }
  float Time() const { return _time; }
  float Length() const { return length; }

  void SetDirectAudioMute(int track, bool mute);
  bool GetDirectAudioMute(int track) const;

 protected:
  void Update() override;

 private:
  void ShowFrame();

  int _framesLeft = -1;
  bool _preparing = false;
  bool _prepared = false;
  bool _playing = false;
  float _time = 0.0f;
  std::vector<int> _mutedTracks;
};

}  // namespace tilvane::anim
