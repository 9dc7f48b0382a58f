/*
 * Decides for each hit on a jam jar whether it colours the jar, opens it or does nothing. The
 * colour of each jar is kept in a map, where a missing entry means uncoloured. Opening goes
 * through one method that takes the layer, passes the hit to the stack and reports to the goal.
 */
#include "board/mechanics/JamJarSystem.h"

#include "board/model/core/HitData.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/JamJarStrategy.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "platform/core/Log.h"

namespace tilvane::board {

void JamJarSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_jamJarPresentationHandler)(_mechanicHitActivationSystem)(_targetManager);
}

void JamJarSystem::OnBoardCreationComplete() {
  GameplaySystem::OnBoardCreationComplete();
  _hitData = &GetFrameData<HitData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::JamJar);
}

BeadColor JamJarSystem::ColorOf(const std::shared_ptr<Item>& jar) const {
  auto it = _jamJars.find(jar);
  return it == _jamJars.end() ? BeadColor::None : it->second;
}

void JamJarSystem::Update(float) {
  // Only a write of the hit record can give it work.
  if (_hitData->ItemsStartedBeingHit.empty()) return SleepUntilChanged(_hitData->Writes());
  HandleHits();
}

void JamJarSystem::HandleHits() {
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit)
    if (hit->Item && hit->Item->IsTypeOf({ItemType::JamJar})) HandleHit(*hit);
}

void JamJarSystem::HandleHit(const ItemHitData& hit) {
  const std::shared_ptr<Item>& jar = hit.Item;
  const BeadColor color = ColorOf(jar);
  const BeadColor causeColor = hit.CauseItem && hit.CauseItem->Model() ? hit.CauseItem->Model()->color : BeadColor::None;
  const bool isColorHit = color == BeadColor::None ? hit.HitCause == HitCause::Rainbow
                                                   : hit.CauseItem && causeColor == color;

  // Full hits are settled before the colour is looked at, so they open even an uncoloured jar.
  if (hit.HitType == HitType::FullHit || hit.HitType == HitType::MandatoryFullHit) return OpenJar(*jar, color);

  if (color == BeadColor::None) {
    // Explosions and boosters end here for an uncoloured jar: it must be coloured first.
    if (!isColorHit && hit.HitCause != HitCause::Match) return;
    if (!hit.CauseItem) {
      core::Log::Error("A jam jar was hit by a match or rainbow without the piece that caused it; it stays uncoloured");
      return;
    }
    // A jar first matched with red becomes red and keeps its layer. A later red match opens it, a
    // blue match does nothing, and a booster opens it whatever the cause piece's colour.
    _jamJars[jar] = causeColor;
    if (auto* strategy = jar->GetEntityStrategy<JamJarStrategy>()) strategy->SetColoredState();
    _jamJarPresentationHandler->PlayFirstMatchAnimation(*jar, causeColor);
    return;
  }

  const bool opens = hit.HitCause == HitCause::ExplosiveItem || hit.HitCause == HitCause::Booster ||
                     hit.HitCause == HitCause::GeneralHit || isColorHit;
  if (opens) OpenJar(*jar, color);
}

void JamJarSystem::OpenJar(Item& jar, BeadColor color) {
  // A jar with 1 layer counts once: the first hit takes it to 0, and further hits return here
  // without touching the goal.
  if (jar.Layer() < 1) return;
  jar.SetLayer(jar.Layer() - 1);
  if (ItemStack* stack = jar.Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  if (!_targetTracker) return;
  // The goal's amount drops at once, while the icon is told of a gathering still pending until the
  // flying jar's callback. The increase comes before the animation so that the callback has
  // something to take back.
  _targetTracker->DecreaseRemainingTarget();
  ITargetCounter* goalIcon = _targetTracker->GetTargetPresentationController();
  if (goalIcon) goalIcon->IncreasePendingGatherings();
  _jamJarPresentationHandler->PlayTargetAnimation(jar, _targetTracker, jar.Model(), color, [goalIcon] {
    if (goalIcon) goalIcon->DecreasePendingGatherings();
  });
}

}  // namespace tilvane::board
