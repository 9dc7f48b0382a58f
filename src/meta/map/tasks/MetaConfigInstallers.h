// The map game's configuration installers: each loads its records from their authored files when its
// container is built and binds each one as a single instance of its own type.
#pragma once
#include "app/config/ConfigRecordsInstaller.h"
#include "meta/map/tasks/MetaConfigAssets.h"
#include "app/config/MetaGamePrefabs.h"
#include "meta/map/tasks/DayContainer.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/SpawnPointContainer.h"
#include "meta/map/tasks/TaskContainer.h"

namespace tilvane::meta {

template <class... Records>
class MetaRecordsInstaller : public app::RecordsInstaller<MetaConfigAssets, Records...> {
 public:
  using app::RecordsInstaller<MetaConfigAssets, Records...>::RecordsInstaller;
};

class MetaConfigsInstaller final : public MetaRecordsInstaller<TaskConfigs, MetaGameConfigs, TutorialConfigs> {
 public:
  using MetaRecordsInstaller::MetaRecordsInstaller;
};
class TaskContainerInstaller final : public MetaRecordsInstaller<TaskContainer> {
 public:
  using MetaRecordsInstaller::MetaRecordsInstaller;
};
class DayContainerInstaller final : public MetaRecordsInstaller<DayContainer> {
 public:
  using MetaRecordsInstaller::MetaRecordsInstaller;
};
class SupportQuestionsContainerInstaller final : public MetaRecordsInstaller<SupportQuestionsContainer> {
 public:
  using MetaRecordsInstaller::MetaRecordsInstaller;
};

// The characters' models and templates.
class PrefabsInstaller final : public MetaRecordsInstaller<app::MetaGamePrefabs> {
 public:
  using MetaRecordsInstaller::MetaRecordsInstaller;
};
class SpawnPointContainerInstaller final : public MetaRecordsInstaller<SpawnPointContainer> {
 public:
  using MetaRecordsInstaller::MetaRecordsInstaller;
};

}  // namespace tilvane::meta
