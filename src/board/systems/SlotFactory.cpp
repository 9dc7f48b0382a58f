#include "board/systems/SlotFactory.h"

#include <stdexcept>
#include <string>

#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/ItemFactory.h"
#include "board/systems/SlotAttachmentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board {

SlotFactory::SlotFactory() = default;
SlotFactory::~SlotFactory() = default;

void SlotFactory::Inject(di::Injector& in) {
  in(_levelModel)(_slotContainer)(_boardBlockageManager)(_layoutsConfig)(_slotAttachmentFactory)(
      _entityCreationHandler)(_itemFactory);
  in.Optional(_slotFacadeFactory);
}

void SlotFactory::Generate() {
  std::vector<Slot*> created;
  created.reserve(_levelModel->slots.size());
  for (const SlotModel& record : _levelModel->slots) {
    created.push_back(&CreateSlot(record));
    _slotContainer->BoardersInfo[record.coord] = BorderInfo{};
  }
  for (const SlotModel& record : _levelModel->slots) {
    Slot& slot = _slotContainer->Get(record.coord);
    for (const auto& attachment : slot.Attachments) _slotAttachmentFactory->CreateAttachment(*attachment, slot);
    if (!record.items.empty())
      _entityCreationHandler->CreateItemStackForSlot(slot, record.customItemData, record.items);
    _entityCreationHandler->CreateTileStackForSlot(record.tiles, slot);
  }
  _slotContainer->SetBoardSlots(created);
  _boardBlockageManager->Initialize();
  // Only now does every cell a composite may cover have its items.
  for (Slot* slot : _slotContainer->GetAllSlots())
    if (slot->HasAnyItem()) _itemFactory->SetupItemStackCompositionData(*slot->CurrentItemStack);
}

Slot& SlotFactory::CreateSlot(const SlotModel& record) {
  Slot& slot = _slotContainer->Add(record.coord, std::make_unique<Slot>(record.coord));
  slot.IncomingGravityDirection = record.incomingGravityDirection;
  slot.OutgoingGravityDirection = record.outgoingGravityDirection;
  slot.LandingType = record.landingType;
  const LayoutsConfig& layout = *_layoutsConfig;
  const engine::Vector2 local{
      layout.BorderOffset + (layout.SlotSize.x + layout.SlotsPadding) * static_cast<float>(record.coord.x),
      layout.BorderOffset + (layout.SlotSize.y + layout.SlotsPadding) * static_cast<float>(record.coord.y)};
  slot.Position = local;
  if (_slotFacadeFactory) {
    engine::Component* facade = _slotFacadeFactory->Create(&slot);
    slot.Facade = facade;
    facade->gameObject().SetName("Slot(" + std::to_string(record.coord.x) + "," + std::to_string(record.coord.y) + ")");
    engine::Transform& transform = facade->transform();
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
    const engine::Vector3 world = transform.Position();
    slot.Position = {world.x, world.y};
  }
  for (const SlotAttachmentModel& entry : record.attachments)
    slot.Attach(std::make_shared<SlotAttachment>(AttachmentModelFor(record, entry)));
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
