// The leaderboard tab of a mission league's main popup (SquidGamePopupLeaderboardTabController,
// NewSquidGamePopupLeaderboardTabController). When it starts, and only once the league's tutorial is done
// (the tutorial fills the tab itself), it builds its rows once from the tournament data of that moment:
//  - the top players' records; when the player's record is near the top players, the records around the
//    owner that share neither a Ranking nor an Id with one already listed join that list and the
//    around-owner section hides; otherwise the section shows with one row per around-owner record;
//  - the list is sorted by place, records without a place last, one row each in the top container;
//  - every row asks the league's record helper about prizes; the player's own row gets two pinned copies,
//    which the sticky scroll view keeps at the top or bottom edge while the row is out of view.
// Opened before the leaderboard has been fetched, the tab builds its rows when the fetch ends, still once.
// Opening a row's prize bubble closes the one open in another row; any press on the screen closes it.
// Main thread only.
#pragma once
#include <memory>
#include <vector>

#include "live_events/screens/LeaderboardRecordController.h"
#include "live_events/screens/MissionLeagueLeaderboardRecordHelper.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::ui {
class StickyScrollView;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class MissionLeagueScreenData;
class MissionLeagueTournamentManager;
class TournamentsData;

class MissionLeagueLeaderboardTabController : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template; the section is the around-owner container's parent.
  engine::GameObject* topPlayerRecordsContainer = nullptr;
  engine::GameObject* aroundOwnerRecordsContainer = nullptr;
  engine::GameObject* aroundOwnerSection = nullptr;
  ui::StickyScrollView* stickyScrollView = nullptr;

  void CreateRecords();
  void HandlePresentBubbleOpeningRequest(LeaderboardRecordController& record);
  void CloseCurrentRewardBubble();

  const std::vector<LeaderboardRecordController*>& TopRecords() const { return _topRecords; }
  const std::vector<LeaderboardRecordController*>& AroundOwnerRecords() const { return _aroundRecords; }
  LeaderboardRecordController* OwnerRecord() const { return _ownerRecord; }
  LeaderboardRecordController* OwnerTopCopyRecord() const { return _ownerTopCopyRecord; }
  LeaderboardRecordController* OwnerBottomCopyRecord() const { return _ownerBottomCopyRecord; }
  LeaderboardRecordController* FirstRankRecord() const { return _firstRankRecord; }

  // For tests and tools without a container.
  void SetData(MissionLeagueScreenData* data);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  MissionLeagueScreenData* _data = nullptr;

 private:
  LeaderboardRecordController* CreateRecord(const LeaderboardUserData& userData, bool isTopPlayer);
  bool HasLeaderboard() const;
  void BuildRows();

  LeaderboardRecordController::Factory* _recordFactory = nullptr;
  TournamentsData* _tournamentsData = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  MissionLeagueLeaderboardRecordHelper _helper;
  std::vector<LeaderboardRecordController*> _topRecords;
  std::vector<LeaderboardRecordController*> _aroundRecords;
  LeaderboardRecordController* _openBubbleRecord = nullptr;
  LeaderboardRecordController* _ownerRecord = nullptr;
  LeaderboardRecordController* _ownerTopCopyRecord = nullptr;
  LeaderboardRecordController* _ownerBottomCopyRecord = nullptr;
  LeaderboardRecordController* _firstRankRecord = nullptr;
  core::Event<>::Id _pointerSubscription = 0;
  MissionLeagueTournamentManager* _fetchedTournament = nullptr;
  core::Event<>::Id _fetchedSubscription = 0;
  bool _built = false;
};

class SquidGamePopupLeaderboardTabController final : public MissionLeagueLeaderboardTabController {
 public:
  void Inject(di::Injector& in) override;
};

class NewSquidGamePopupLeaderboardTabController final : public MissionLeagueLeaderboardTabController {
 public:
  void Inject(di::Injector& in) override;
};

}  // namespace tilvane::live_events
