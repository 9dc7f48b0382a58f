/*
 * Keeps one current resolver behind a weak handle: waking claims the place only if no live one
 * holds it, and destruction gives it up.
 */
#include "side_games/pin_puzzle/scene/MiniGameDependencyResolver.h"

namespace tilvane::side_games::pin_puzzle {
namespace {
// The engine's weak handle: a destroyed resolver reads as absent.
engine::Ref<MiniGameDependencyResolver>& Current() {
  static engine::Ref<MiniGameDependencyResolver> current;
  return current;
}
}  // namespace

MiniGameDependencyResolver* MiniGameDependencyResolver::GetInstance() {
  MiniGameDependencyResolver* resolver = Current().Get();
  return resolver != nullptr && !resolver->IsDestroying() ? resolver : nullptr;
}

void MiniGameDependencyResolver::Awake() {
  if (GetInstance() == nullptr) Current() = this;
}

void MiniGameDependencyResolver::OnDestroy() {
  // A second resolver that never became current must not clear the handle when it goes, or the
  // live one would be lost.
  if (Current().Get() == this) Current() = engine::Ref<MiniGameDependencyResolver>();
}

}  // namespace tilvane::side_games::pin_puzzle
