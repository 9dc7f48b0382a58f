// The level scene's six live-event warnings: each says how urgent it is, whether a loss now would cost its
// event something, and makes its card from the view bound under its name. The combined card gathers a line
// from every running event that reports one; it comes after the single ones and is never capped.
#pragma once
#include <string>
#include <vector>

#include "level_scene/BaseWarningEntity.h"
#include "level_scene/WarningItemData.h"

namespace tilvane::ui {
class UIHelper;
}
namespace tilvane::app {
struct WarningConfig;
}
namespace tilvane::board {
class LevelModel;
class SessionDataContainer;
}  // namespace tilvane::board
namespace tilvane::di {
class DiContainer;
class Injector;
}  // namespace tilvane::di
namespace tilvane::live_events {
class BaseSeasonPassManager;
class InstantShowDownManager;
class NewMissionManager;
class RewardPassManager;
class SeasonPassManager;
class SuperBallManager;
}  // namespace tilvane::live_events

namespace tilvane::level {

class LiveEventsCollection;
// Makes its card from the view bound under `viewId`; an unbound one fails naming it.
class WarningEntityBase : public BaseWarningEntity {
 public:
  void Inject(di::Injector& in);
  BaseWarningController* CreateWarning() override;
  std::string_view GetViewId() const override { return _viewId; }

 protected:
  explicit WarningEntityBase(std::string viewId) : _viewId(std::move(viewId)) {}

 private:
  std::string _viewId;
  di::DiContainer* _container = nullptr;
};

// The pass's current step would be completed by the items this level collected.
class PassWarningEntity : public WarningEntityBase {
 public:
  void Inject(di::Injector& in);
  std::int32_t GetPriority() override { return 2; }
  bool HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData& ending) override;

 protected:
  PassWarningEntity(std::string viewId, bool isRewardPass) : WarningEntityBase(std::move(viewId)), _isRewardPass(isRewardPass) {}

 private:
  bool _isRewardPass;
  live_events::BaseSeasonPassManager* _manager = nullptr;
  board::LevelModel* _levelModel = nullptr;
};

class SeasonPassWarningEntity final : public PassWarningEntity {
 public:
  SeasonPassWarningEntity() : PassWarningEntity("SeasonPass", false) {}
};

class RewardPassWarningEntity final : public PassWarningEntity {
 public:
  RewardPassWarningEntity() : PassWarningEntity("RewardPass", true) {}
};

class InstantShowDownWarningEntity final : public WarningEntityBase {
 public:
  InstantShowDownWarningEntity() : WarningEntityBase("InstantShowDown") {}
  void Inject(di::Injector& in);
  std::int32_t GetPriority() override { return 2; }
  bool HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData& ending) override;

 private:
  live_events::InstantShowDownManager* _manager = nullptr;
};

// The mission's total with what this level's pieces add would reach the seen step's maximum.
class NewMissionWarningEntity final : public WarningEntityBase {
 public:
  NewMissionWarningEntity() : WarningEntityBase("NewMission") {}
  void Inject(di::Injector& in);
  std::int32_t GetPriority() override { return 2; }
  bool HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData& ending) override;

 private:
  live_events::NewMissionManager* _manager = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
};

class SuperBallWarningEntity final : public WarningEntityBase {
 public:
  SuperBallWarningEntity() : WarningEntityBase("SuperBall") {}
  void Inject(di::Injector& in);
  std::int32_t GetPriority() override { return 1; }
  bool HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData& ending) override;

 private:
  live_events::SuperBallManager* _manager = nullptr;
};

// Rebuilds its lines each time it is asked: the running events' lines that go on the card, each with the
// event's icon and text where the event gives none.
class MultipleWarningEntity final : public WarningEntityBase {
 public:
  MultipleWarningEntity() : WarningEntityBase(MultipleWarning) {}
  void Inject(di::Injector& in);
  std::int32_t GetPriority() override { return CombinedPriority; }
  bool HasMeetCondition(app::CoreLevelContext context, const board::LevelEndingData& ending) override;

  const std::vector<WarningItemData>& Items() const { return _items; }
  MultipleWarningTexts Texts() const;

 private:
  LiveEventsCollection* _events = nullptr;
  ui::UIHelper* _uiHelper = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  const app::WarningConfig* _config = nullptr;
  std::vector<WarningItemData> _items;
};

}  // namespace tilvane::level
