/*
 * Picks a clip index, stores it in CurrentIndex and plays that clip without waiting for the sound
 * to end.
 */
#include "ui/kit/actions/PlayAudioAction.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tilvane::ui::GameActions {

async::Task<> PlayAudioAction::Act(ActParameters parameters) {
  auto* source = parameters.Object ? parameters.Object->GetComponent<audio::AudioSource>() : nullptr;
  if (!source) {
    core::Log::Warning("No AudioSource.");
    co_return;
  }
  if (AudioClips.empty()) {
    source->Play();
    co_return;
  }
  // Signed, so the wrap below works for negative indexes: with 3 clips, -5 steps to -4, whose
  // remainder -1 becomes clip 2.
  const int count = static_cast<int>(AudioClips.size());
  // A negative index (from a template) still lands on a clip.
  CurrentIndex = PlayRandomAudioClip ? core::Random::Range(0, count) : (((CurrentIndex + 1) % count) + count) % count;
  source->PlayOneShot(AudioClips[static_cast<std::size_t>(CurrentIndex)]);
}

}  // namespace tilvane::ui::GameActions
