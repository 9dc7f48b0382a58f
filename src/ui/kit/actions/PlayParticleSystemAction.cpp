/*
 * Starts the target object's particle system and completes without waiting for it to finish; a
 * missing one only logs a warning.
 */
#include "ui/kit/actions/PlayParticleSystemAction.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Log.h"

namespace tilvane::ui::GameActions {

async::Task<> PlayParticleSystemAction::Act(ActParameters parameters) {
  auto* particles = parameters.Object ? parameters.Object->GetComponent<anim::ParticleSystem>() : nullptr;
  if (particles)
    particles->Play();
  else
    core::Log::Warning("No ParticleSystem found.");
  // Makes this function a coroutine.
  co_return;
}

}  // namespace tilvane::ui::GameActions
