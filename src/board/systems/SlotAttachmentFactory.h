// Makes the views of walls, portals and generators: one view per wall (the first of its two cells in the
// level's slot list makes it), the generator's only when the generator is shown. None on a board without views.
#pragma once
#include <cstdint>
#include <unordered_set>

#include "board/presentation/BoardViews.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

struct CoreGamePrefabs;
class LevelModel;
class Slot;
class SlotAttachment;

class SlotAttachmentFactory {
 public:
  void Inject(di::Injector& in);
  void CreateAttachment(SlotAttachment& attachment, Slot& slot);

 private:
  CoreGamePrefabs* _coreGamePrefabs = nullptr;
  LevelModel* _levelModel = nullptr;
  SlotAttachmentViewFactory* _spawnerFactory = nullptr;
  std::unordered_set<std::int32_t> _createdWalls;
};

}  // namespace tilvane::board
