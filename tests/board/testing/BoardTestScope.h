// A small board scope for the board's tests: the level asset, the catalogue, the slot container, both record
// containers with every record, the blockage manager, goals and the helpers, in one injection context. Cells
// and walls are added by hand; FinishBoard links them like the slot factory does.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/BoardData.h"
#include "board/model/core/BoardOperationsValidator.h"
#include "board/model/core/BonusTimeData.h"
#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/CreatedObjectsData.h"
#include "board/model/core/EncouragementData.h"
#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/FrameBoosterData.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/HintData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/ItemGenerationData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/MatchData.h"
#include "board/model/core/MechanicsData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/RegionHelper.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionEntityData.h"
#include "board/model/core/SessionExplosionData.h"
#include "board/model/core/SessionGravityData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TutorialData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Items.h"
#include "level_scene/TargetItemController.h"
#include "platform/di/Context.h"

namespace tilvane::board::testing {

inline void BindRecords(di::DiContainer& c) {
  c.BindInterfacesAndSelfTo<SessionDataContainer>().AsSingle();
  c.BindInterfacesAndSelfTo<FrameDataContainer>().AsSingle();
  auto session = [&c]<class T>(T*) {
    c.BindInterfacesTo<T, IData>().AsSingle().template WhenInjectedInto<SessionDataContainer>();
  };
  auto frame = [&c]<class T>(T*) {
    c.BindInterfacesTo<T, IData>().AsSingle().template WhenInjectedInto<FrameDataContainer>();
  };
  session(static_cast<GameplayEventsData*>(nullptr));
  session(static_cast<BoardData*>(nullptr));
  session(static_cast<SessionInputData*>(nullptr));
  session(static_cast<session::TargetData*>(nullptr));
  session(static_cast<LevelData*>(nullptr));
  session(static_cast<SessionGravityData*>(nullptr));
  session(static_cast<SessionStabilityData*>(nullptr));
  session(static_cast<SessionExplosionData*>(nullptr));
  session(static_cast<HintData*>(nullptr));
  session(static_cast<TutorialData*>(nullptr));
  session(static_cast<SessionBoosterData*>(nullptr));
  session(static_cast<LevelEndingData*>(nullptr));
  session(static_cast<EncouragementData*>(nullptr));
  session(static_cast<MechanicsData*>(nullptr));
  session(static_cast<SessionEntityData*>(nullptr));
  session(static_cast<CollectiveItemsData*>(nullptr));
  frame(static_cast<UserActionData*>(nullptr));
  frame(static_cast<MatchData*>(nullptr));
  frame(static_cast<HitData*>(nullptr));
  frame(static_cast<ItemGenerationData*>(nullptr));
  frame(static_cast<ExplosionActivationData*>(nullptr));
  frame(static_cast<FrameStabilityData*>(nullptr));
  frame(static_cast<FrameBoosterData*>(nullptr));
  frame(static_cast<CreatedObjectsData*>(nullptr));
  frame(static_cast<BonusTimeData*>(nullptr));
}

class BoardTestScope {
 public:
  // Binds the scope; more bindings may be added through Container() until Start.
  explicit BoardTestScope(std::int32_t width = 9, std::int32_t height = 9) {
    level.boardSizeX = width;
    level.boardSizeY = height;
    di::DiContainer& c = context.Container();
    c.Bind<LevelModel>().FromInstance(level);
    c.Bind<Items>().FromInstance(items);
    c.BindInterfacesAndSelfTo<SlotContainer>().AsSingle();
    BindRecords(c);
    c.BindInterfacesAndSelfTo<BoardBlockageManager>().AsSingle();
    c.BindInterfacesAndSelfTo<TargetManager>().AsSingle();
    c.BindFactory<level::TargetItemController::Factory>().To<level::TargetItemController>();
    c.BindInterfacesAndSelfTo<RegionHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<SystemActivationHelper>().AsSingle();
    c.BindInterfacesAndSelfTo<BoardOperationsValidator>().AsSingle();
    c.BindInterfacesAndSelfTo<RandomSlotSelectionHandler>().AsSingle();
  }

  di::DiContainer& Container() { return context.Container(); }
  void Start() {
    if (!context.IsStarted()) context.Start();
  }
  template <class T>
  T& Get() {
    Start();
    return context.Container().Resolve<T>();
  }
  SlotContainer& Slots() { return Get<SlotContainer>(); }
  template <class T>
  T& Session() {
    return Get<SessionDataContainer>().GetData<T>();
  }
  template <class T>
  T& Frame() {
    return Get<FrameDataContainer>().GetData<T>();
  }

  Slot& AddSlot(Int2 coord) {
    Slot& slot = Slots().Add(coord, std::make_unique<Slot>(coord));
    Slots().BoardersInfo[coord] = BorderInfo{};
    return slot;
  }
  // Every cell of a width x height block from (x0, y0).
  void AddBlock(std::int32_t x0, std::int32_t y0, std::int32_t width, std::int32_t height) {
    for (std::int32_t y = y0; y < y0 + height; ++y)
      for (std::int32_t x = x0; x < x0 + width; ++x) AddSlot({x, y});
  }
  // A wall on side `side` of the cell, as one cell's attachment (the neighbour learns of it through the
  // blockage manager).
  SlotAttachment& AddWall(Int2 coord, Side side, bool isStatic = false) {
    auto model = std::make_unique<WallAttachmentModel>();
    model->type = SlotAttachmentType::Wall;
    model->placementSide = side;
    model->isStatic = isStatic;
    auto attachment = std::make_shared<SlotAttachment>(*model);
    _models.push_back(std::move(model));
    Slots().Get(coord).Attach(attachment);
    return *attachment;
  }
  // The board list, the neighbour links and the walls; the current region is the whole board.
  void FinishBoard() {
    Slots().SetBoardSlots(Slots().GetEntities());
    Get<BoardBlockageManager>().Initialize();
    Slots().SetCurrentRegionSlots(Slots().GetCoords());
  }

  // An item model owned by the scope (the catalogue only points at models).
  ItemModel& OwnItemModel(ItemModel model) {
    _itemModels.push_back(std::make_unique<ItemModel>(std::move(model)));
    return *_itemModels.back();
  }
  // A stack of one layer-1 piece of the kind in every cell.
  void FillEveryCell(ItemType itemType) {
    ItemModel piece;
    piece.itemType = itemType;
    piece.layer = 1;
    const ItemModel* models[] = {&OwnItemModel(piece)};
    for (Slot* slot : Slots().GetAllSlots()) slot->SetCurrentItemStack(ItemStack::CreateItemStack(models));
  }
  TileModel& OwnTileModel(TileModel model) {
    _tileModels.push_back(std::make_unique<TileModel>(std::move(model)));
    return *_tileModels.back();
  }

  // Declared before the context, which ends first: its cells point at these models.
  LevelModel level;
  Items items;

 private:
  std::vector<std::unique_ptr<SlotAttachmentModel>> _models;
  std::vector<std::unique_ptr<ItemModel>> _itemModels;
  std::vector<std::unique_ptr<TileModel>> _tileModels;

 public:
  di::Context context;
};

}  // namespace tilvane::board::testing
