#include "board/systems/SlotFactory.h"

#include <stdexcept>
#include <string>

#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

SlotFactory::SlotFactory() = default;
SlotFactory::~SlotFactory() = default;

void SlotFactory::Inject(di::Injector& in) { in(_levelModel)(_slotContainer)(_boardBlockageManager)(_layoutsConfig); }

void SlotFactory::Generate() {
  std::vector<Slot*> created;
  created.reserve(_levelModel->slots.size());
  for (const SlotModel& record : _levelModel->slots) {
    Slot& slot = _slotContainer->Add(record.coord, CreateSlot(record));
    created.push_back(&slot);
    _slotContainer->BoardersInfo[record.coord] = BorderInfo{};
  }
  _slotContainer->SetBoardSlots(created);
  _boardBlockageManager->Initialize();
}

std::unique_ptr<Slot> SlotFactory::CreateSlot(const SlotModel& record) {
  auto slot = std::make_unique<Slot>(record.coord);
  slot->IncomingGravityDirection = record.incomingGravityDirection;
  slot->OutgoingGravityDirection = record.outgoingGravityDirection;
  slot->LandingType = record.landingType;
  // Where the cell's view goes under the board's root.
  const LayoutsConfig& layout = *_layoutsConfig;
  slot->Position = {
      layout.BorderOffset + (layout.SlotSize.x + layout.SlotsPadding) * static_cast<float>(record.coord.x),
      layout.BorderOffset + (layout.SlotSize.y + layout.SlotsPadding) * static_cast<float>(record.coord.y)};
  for (const SlotAttachmentModel& entry : record.attachments)
    slot->Attach(std::make_shared<SlotAttachment>(AttachmentModelFor(record, entry)));
  return slot;
}

const SlotAttachmentModel& SlotFactory::AttachmentModelFor(const SlotModel& record, const SlotAttachmentModel& entry) {
  switch (entry.type) {
    case SlotAttachmentType::ExitPortal:
    case SlotAttachmentType::EntrancePortal:
      return entry;
    case SlotAttachmentType::Wall: {
      for (const WallAttachmentModel& wall : _levelModel->walls) {
        if (wall.id != entry.id) continue;
        auto model = std::make_unique<WallAttachmentModel>();
        model->type = SlotAttachmentType::Wall;
        model->layer = 1;
        model->id = wall.id;
        model->isStatic = wall.isStatic;
        model->slot1Coord = wall.slot1Coord;
        model->slot1Side = wall.slot1Side;
        model->slot2Coord = wall.slot2Coord;
        model->slot2Side = wall.slot2Side;
        model->placementSide = record.coord == wall.slot1Coord ? wall.slot1Side : wall.slot2Side;
        _wallModels.push_back(std::move(model));
        return *_wallModels.back();
      }
      throw std::invalid_argument("Cell " + record.coord.ToString() + " names wall " + std::to_string(entry.id) +
                                  ", which the level does not list");
    }
    case SlotAttachmentType::Generator:
      for (const GeneratorAttachmentModel& generator : _levelModel->generators)
        if (generator.coord == record.coord) return generator;
      throw std::invalid_argument("Cell " + record.coord.ToString() + " has a generator the level does not list");
    default:
      throw std::out_of_range("Cell " + record.coord.ToString() + " has an attachment of kind " +
                              EnumToString(entry.type));
  }
}

}  // namespace tilvane::board
