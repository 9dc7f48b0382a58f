// The strategies of the obstacle kinds whose behaviour reaches into their views: counter badges, the apple
// flying to its goal, the shutter's orientation and the wool's path pieces.
#pragma once
#include <span>
#include <vector>

#include "board/model/data/Event.h"
#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"
#include "board/model/entities/DefaultItemStrategy.h"
#include "board/presentation/MechanicPresentation.h"
#include "board_view/AppleBasketTargetController.h"

namespace tilvane::board {
class ItemModel;
class LevelModel;
class RegionHelper;
class SlotContainer;
}  // namespace tilvane::board

namespace tilvane::board_view {

class AlarmClockController;
class CounterBadgeController;
class IceBombController;
class WoolPresentationHandler;

// The view of the piece's facade, for the kinds that reach their view objects.
engine::GameObject* ViewObjectOf(board::ItemFacade* facade);

class AlarmClockStrategy final : public board::DefaultItemStrategy, public board::IAlarmClockView {
 public:
  using DefaultItemStrategy::DefaultItemStrategy;
  // The badge shows the clock's counter one sorting order above the clock.
  void OnSpawn(board::Item& item) override;
  void PlayExplosionEffect(board::Action onComplete) override;
  void PlayAlarmAnimation() override;
  void StopAlarmAnimation(const board::ItemModel& itemModel) override;

 private:
  AlarmClockController* _alarmClockController = nullptr;
  board::Subscription _counterChanged;
};

class IceBombStrategy final : public board::DefaultItemStrategy {
 public:
  void OnSpawn(board::Item& item) override;
  void PlayExplosionEffect(board::Action onComplete) override;

 private:
  IceBombController* _iceBombController = nullptr;
  board::Subscription _counterChanged;
};

class AppleBasketStrategy final : public board::DefaultItemStrategy {
 public:
  void Inject(di::Injector& in);
  void OnSpawn(board::Item& item) override;
  // One apple flies from the basket's view for each layer from 7 down to 1, the initial one included.
  void PlayTargetAnimation(const board::Item& item);

 private:
  AppleBasketTargetController::Factory* _appleBasketTargetFactory = nullptr;
  board::Subscription _layerChanged;
};

class RollerShutterStrategy final : public board::DefaultItemStrategy {
 public:
  void OnSpawn(board::Item& item) override;
  // Right 90, Top 180, Left 270 degrees on top of the authored look (facing down); other sides leave it.
  void Rotate(board::Side direction);
};

class WoolStrategy final : public board::DefaultItemStrategy {
 public:
  void Inject(di::Injector& in);
  void OnSpawn(board::Item& item) override { CreatePath(item); }
  // The tail and the path pieces of the wool's thread, from the region's wool record for its cell. Without a
  // record the level and the cell are logged and no path is made.
  void CreatePath(board::Item& item);

 private:
  WoolPresentationHandler* _woolPresentationHandler = nullptr;
  board::IWoolPathRegistry* _woolSystem = nullptr;
  board::RegionHelper* _regionHelper = nullptr;
  board::SlotContainer* _slotContainer = nullptr;
  board::LevelModel* _levelModel = nullptr;
};

}  // namespace tilvane::board_view
