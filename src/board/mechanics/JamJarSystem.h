// Jam jars take the colour of their first match (or of a rainbow) without opening; from then on a match of
// that colour, a hit from a piece of that colour, an explosion, a booster, a general hit or a full hit opens
// one: it loses a layer, its stack takes a mechanic hit and a jar flies to the jam jar goal in its colour.
// The mechanic's own hit carries no cause piece, so it neither colours nor opens a jar. Runs in every level.
#pragma once
#include <memory>
#include <unordered_map>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/BeadColor.h"

namespace tilvane::board {

class IJamJarPresentationHandler;

class HitData;
class Item;
class MechanicHitActivationSystem;
class TargetManager;
class TargetTracker;
struct ItemHitData;

class JamJarSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void OnBoardCreationComplete() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  // None until the jar's first match.
  BeadColor ColorOf(const std::shared_ptr<Item>& jar) const;

 private:
  // Apart from Update, so that a step that hit no piece costs no set-up of the walk.
  [[gnu::noinline]] void HandleHits();
  void HandleHit(const ItemHitData& hit);
  void OpenJar(Item& jar, BeadColor color);

  IJamJarPresentationHandler* _jamJarPresentationHandler = nullptr;
  MechanicHitActivationSystem* _mechanicHitActivationSystem = nullptr;
  TargetManager* _targetManager = nullptr;
  HitData* _hitData = nullptr;
  TargetTracker* _targetTracker = nullptr;
  std::unordered_map<std::shared_ptr<Item>, BeadColor> _jamJars;
};

}  // namespace tilvane::board
