// The player's cohort: the build's default until an A/B test cohort arrives from the adapter, kept in
// NetworkData and pushed to the backend ("force assign cohort"). Only early players (level 2 or below,
// no test cohort yet) can still be moved into a test cohort. A test cohort, once received, is kept across
// runs: the default goes in only while the stored cohort is empty or the player can still change cohort.
//
// It also picks the per-cohort variant out of configuration rows tagged with a CohortEntity. Main thread.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/di/Lifecycle.h"
#include "server/CohortEntity.h"
#include "server/LockFreeEvent.h"
#include "server/ResponeStatus.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::backend {
struct RpcResult;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::server {

class BackendRequestSender;
class CohortAdapter;
class ServerData;
struct CohortValidationConfigs;

struct CohortSyncDTO {
  std::string cohort;
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cohort", self.cohort);
  }
};

struct CohortSyncResponseDTO {
  template <class Self, class Visitor>
  static void Fields(Self&, Visitor&&) {}
};

class CohortManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  std::string GetCohort();
  void SetCohort(const std::string& cohort);
  bool CanChangeCohort() const;
  bool IsCurrentCohortNull() const;
  void OnServerCohortReceived(const std::string& cohort);
  bool ValidateCohortWithAbTestCohorts(const std::string& cohort) const;
  void SyncCohortWithServer();
  async::Task<> SyncUserCohort(CohortSyncDTO dto, std::function<void()> onSuccess, std::function<void()> onFail);

  template <class Row, class Provider>
  const Row& GetCohortEntity(const std::vector<Row>& entities, Provider cohortEntityProvider) {
    const std::string cohort = GetCohort();
    for (const Row& row : entities)
      if (cohortEntityProvider(row).cohort == cohort) return row;
    return GetDefaultCohortEntity(entities, cohortEntityProvider);
  }
  // The list must hold at least one row (std::out_of_range otherwise).
  template <class Row, class Provider>
  const Row& GetDefaultCohortEntity(const std::vector<Row>& entities, Provider cohortEntityProvider) const {
    for (const Row& row : entities)
      if (cohortEntityProvider(row).useInDefaultCohort) return row;
    if (entities.empty()) throw std::out_of_range("GetDefaultCohortEntity: no rows");
    return entities.front();
  }
  template <class Row, class Provider>
  std::vector<Row> GetCohortEntities(const std::vector<Row>& entities, Provider cohortEntityProvider,
                                     bool returnFirstByDefault) {
    const std::string cohort = GetCohort();
    std::vector<Row> rows;
    for (const Row& row : entities)
      if (cohortEntityProvider(row).cohort == cohort) rows.push_back(row);
    if (!rows.empty()) return rows;
    return GetDefaultCohortEntities(entities, cohortEntityProvider, returnFirstByDefault);
  }
  template <class Row, class Provider>
  std::vector<Row> GetDefaultCohortEntities(const std::vector<Row>& entities, Provider cohortEntityProvider,
                                            bool returnFirstByDefault) const {
    std::vector<Row> rows;
    for (const Row& row : entities)
      if (cohortEntityProvider(row).useInDefaultCohort) rows.push_back(row);
    if (rows.empty() && returnFirstByDefault && !entities.empty()) rows.push_back(entities.front());
    return rows;
  }
  const CohortEntity& GetCohortEntity(const std::vector<CohortEntity>& entities) {
    return GetCohortEntity(entities, [](const CohortEntity& row) -> const CohortEntity& { return row; });
  }
  const CohortEntity& GetDefaultCohortEntity(const std::vector<CohortEntity>& entities) const {
    return GetDefaultCohortEntity(entities, [](const CohortEntity& row) -> const CohortEntity& { return row; });
  }

  LockFreeEvent<> OnCohortSet;

 private:
  void OfflineCheck();
  bool IsDevMarket() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  BackendRequestSender* _backendRequestSender = nullptr;
  ServerData* _serverData = nullptr;
  CohortAdapter* _cohortAdapter = nullptr;
  const CohortValidationConfigs* _configs = nullptr;
  bool _isCohortSet = false;
};

}  // namespace tilvane::server
