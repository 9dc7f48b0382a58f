/*
 * Finds the loaded ProjectDependencyResolver and remembers it between calls, so that code outside
 * the container can reach the player data store.
 */
#include "app/composition/ProjectDependencyResolver.h"

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::app {
namespace {

// The cached resolver; the handle tells when its object was destroyed.
engine::Ref<ProjectDependencyResolver>& Cached() {
  static engine::Ref<ProjectDependencyResolver> cached;
  return cached;
}

}  // namespace

ProjectDependencyResolver::~ProjectDependencyResolver() = default;

void ProjectDependencyResolver::Inject(di::Injector& in) { in(_playerPrefsManager); }

ProjectDependencyResolver* ProjectDependencyResolver::Instance() {
  // Taken by reference, so the assignment below updates the static handle; a copy would make each
  // call search again.
  auto& cached = Cached();
  // An object under destruction still has a live handle, hence the second test. With no engine
  // running the search is skipped, since Current needs one.
  if ((!cached || cached->IsDestroying()) && engine::Engine::HasCurrent()) {
    cached = engine::Engine::Current().FindObjectOfType<ProjectDependencyResolver>(true);
  }
  return cached.Get();
}

}  // namespace tilvane::app
