/*
 * Plays a wall's explosion and puts end caps on static walls. Inject must come before
 * OnAttachmentCreated, because the caps need both the level's wall list and the animation
 * controller, and are skipped without them.
 */
#include "board/model/entities/WallStrategy.h"

#include "board/model/data/LevelModel.h"
#include "board/model/data/SideUtil.h"
#include "board/model/entities/IEntitySpineAnimationController.h"
#include "board/model/entities/SlotAttachment.h"

namespace tilvane::board {

namespace {

bool IsAmong(Int2 coord, Int2 a, Int2 b) { return coord == a || coord == b; }

// Whether some wall of the level joins the two neighbours on one side of this wall.
bool WallContinues(const LevelModel& level, Int2 neighbour1, Int2 neighbour2) {
  // The two cells may be stored in either order: a wall from B to A continues one from A to B.
  for (const WallAttachmentModel& wall : level.walls)
    if (IsAmong(wall.slot1Coord, neighbour1, neighbour2) && IsAmong(wall.slot2Coord, neighbour1, neighbour2))
      return true;
  return false;
}

}  // namespace

void WallStrategy::Inject(di::Injector& in) { in(_entitySpineAnimationController)(_levelModel); }

void WallStrategy::OnAttachmentCreated(SlotAttachment& attachment) {
  _slotAttachment = &attachment;
  SetupStaticWall(attachment);
}

Side WallStrategy::GetPlacementSide(SlotAttachment& attachment) {
  return attachment.Model ? attachment.Model->placementSide : Side::Null;
}

void WallStrategy::PlayExplosionEffect(Action onComplete) {
  if (!_entitySpineAnimationController) {
    if (onComplete) onComplete();
    return;
  }
  _entitySpineAnimationController->TryPlay("explosion", std::move(onComplete), false, 0);
}

void WallStrategy::SetupStaticWall(SlotAttachment& attachment) {
  const auto* wall = dynamic_cast<const WallAttachmentModel*>(attachment.Model);
  if (!wall || !wall->isStatic || !_levelModel || !_entitySpineAnimationController) return;
  // The wall's edge runs across its placement side, so a vertical side means looking for
  // continuations to the right and left, otherwise above and below.
  const bool lying = SideUtil::IsVertical(wall->placementSide);
  const Side sideA = lying ? Side::Right : Side::Top;
  const Side sideB = lying ? Side::Left : Side::Bottom;
  // Both cells are shifted by the same step, giving the pair a continuing wall would separate. The
  // caps use tracks 2 and 3, so both can show on a wall that stands alone.
  if (!WallContinues(*_levelModel, wall->slot1Coord + sideA, wall->slot2Coord + sideA))
    _entitySpineAnimationController->TryPlay("point_b", {}, false, 2);
  if (!WallContinues(*_levelModel, wall->slot1Coord + sideB, wall->slot2Coord + sideB))
    _entitySpineAnimationController->TryPlay("point_a", {}, false, 3);
}

}  // namespace tilvane::board
