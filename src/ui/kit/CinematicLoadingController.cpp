/*
 * Keeps its object alive across scene changes, counts a wait down by frame time, then starts one
 * asynchronous load and polls it until the object can be destroyed.
 */
#include "ui/kit/CinematicLoadingController.h"

#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace tilvane::ui {

void CinematicLoadingController::Start() { engine::Engine::Current().DontDestroyOnLoad(gameObject()); }

void CinematicLoadingController::Update() {
  // A null `_load` marks the waiting phase, so the load is started only once.
  if (_load == nullptr) {
    if ((_wait -= core::Time::DeltaTime()) > 0.0f) return;
    _load = engine::Engine::Current().Scenes().LoadSceneAsync(TrailerSceneName);
  }
  if (_load->IsDone()) engine::Destroy(gameObject());
}

}  // namespace tilvane::ui
