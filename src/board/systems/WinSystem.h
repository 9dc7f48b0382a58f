// Runs during the bonus time of a won level: on activation it grants everything the win gives through the
// context's win handler, sets the win flags and the analytics' remaining moves and announces the win; then it
// shows the score of each bonus piece as it explodes (the score itself was added in advance).
#pragma once
#include <cstdint>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
class CoreLevelAnalyticsData;
class LevelAnalyticsSystem;
}  // namespace tilvane::analytics
namespace tilvane::app {
class CoreMetaData;
struct ShopPackages;
class TilvaneEventSystemManager;
}  // namespace tilvane::app

namespace tilvane::board {

class IBonusTimePresentationHandler;

struct DesignParameters;
class FrameStabilityData;
class GameplayManager;
class HitData;
class Item;
class LevelData;
class LevelEndingData;
class LevelModel;
class WinHandler;

class WinSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void OnActivated() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::EndOnly; }
  void Update(float dt) override;

  void SetWinFlags();
  // The moves left, without those the extra-move offers bought in this level gave.
  void SetRemainedMoves();
  void AddScore(std::int32_t score, const Item& item);

 private:
  GameplayManager* _gameplayManager = nullptr;
  DesignParameters* _designParameters = nullptr;
  IBonusTimePresentationHandler* _bonusTimePresentationHandler = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  analytics::CoreLevelAnalyticsData* _coreLevelAnalyticsData = nullptr;
  analytics::LevelAnalyticsSystem* _levelAnalyticsSystem = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  board::LevelModel* _levelModel = nullptr;
  app::TilvaneEventSystemManager* _eventSystem = nullptr;
  app::ShopPackages* _shopPackages = nullptr;
  WinHandler* _winHandler = nullptr;
  LevelEndingData* _levelEndingData = nullptr;
  FrameStabilityData* _frameStabilityData = nullptr;
  HitData* _hitData = nullptr;
  LevelData* _levelData = nullptr;
  bool _canStartScoring = false;
};

}  // namespace tilvane::board
