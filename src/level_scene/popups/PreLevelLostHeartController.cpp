/*
 * Turns the popup's play look into its retry look in a single call; any part a layout leaves null
 * is skipped.
 */
#include "level_scene/popups/PreLevelLostHeartController.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::level {

void PreLevelLostHeartController::Show(app::CoreLevelContext context, bool hasInfiniteLife) {
  const bool nl = context == app::CoreLevelContext::NL;
  for (anim::SkeletonAnimation* character : characters) {
    if (character != nullptr) character->GetAnimationState().SetAnimation(0, nl ? "sad" : "lose", false);
  }
  if (characterContainer != nullptr) {
    // Place and scale are reset before activation, so the container does not first appear at an
    // earlier spot.
    characterContainer->transform().SetLocalPosition(sadCharacterPosition);
    characterContainer->transform().SetLocalScale(engine::Vector3{1, 1, 1});
    characterContainer->SetActive(true);
  }
  if (retryText != nullptr) retryText->SetActive(true);
  if (playText != nullptr) playText->SetActive(false);
  // Main with an infinite life gives false || false, which hides the bubble.
  if (loseHeartBubble != nullptr) loseHeartBubble->SetActive(nl || !hasInfiniteLife);
}

}  // namespace tilvane::level
