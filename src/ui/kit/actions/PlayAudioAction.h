// Plays one clip once on the target object's sound source: a random one, or the one after `CurrentIndex` in
// order; without clips, the source's own clip. No sound source: a warning, and the action completes.
#pragma once
#include <memory>
#include <vector>

#include "ui/kit/actions/GameActionWithTargetObject.h"

namespace tilvane::audio {
class AudioClip;
}

namespace tilvane::ui::GameActions {

class PlayAudioAction : public GameActionWithTargetObject {
 public:
  using GameAction::Act;
  std::vector<std::shared_ptr<audio::AudioClip>> AudioClips;
  bool PlayRandomAudioClip = true;
  int CurrentIndex = 0;

 protected:
  async::Task<> Act(ActParameters parameters) override;
};

}  // namespace tilvane::ui::GameActions
