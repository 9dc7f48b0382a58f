// The map game's configuration installers: each loads its records from their authored files when its
// container is built and binds each one as a single instance of its own type.
#pragma once
#include <memory>
#include <tuple>

#include "meta/map/tasks/MetaConfigAssets.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskContainer.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace tilvane::meta {

template <class... Records>
class MetaRecordsInstaller : public di::Installer {
 public:
  using Installer::Installer;

  void InstallBindings() override { (Install<Records>(), ...); }

  template <class Record>
  const Record& Get() const {
    return *std::get<std::unique_ptr<Record>>(_records);
  }

 private:
  template <class Record>
  void Install() {
    auto& record = std::get<std::unique_ptr<Record>>(_records);
    record = std::make_unique<Record>(MetaConfigAssets::Load<Record>());
    Container.Bind<Record>().FromInstance(*record);
  }

  std::tuple<std::unique_ptr<Records>...> _records;
};

class MetaConfigsInstaller final : public MetaRecordsInstaller<TaskConfigs, MetaGameConfigs, TutorialConfigs> {
 public:
  using MetaRecordsInstaller::MetaRecordsInstaller;
};
class TaskContainerInstaller final : public MetaRecordsInstaller<TaskContainer> {
 public:
  using MetaRecordsInstaller::MetaRecordsInstaller;
};
class SupportQuestionsContainerInstaller final : public MetaRecordsInstaller<SupportQuestionsContainer> {
 public:
  using MetaRecordsInstaller::MetaRecordsInstaller;
};

}  // namespace tilvane::meta
