// An installer asset of configuration records: when its container is built it loads each record from its
// authored file (through `Assets::Load`, ConfigAssets for the application's records) and binds it as a single
// instance of its own type. The installer owns the records, so it lives as long as the context it installed
// into.
#pragma once
#include <memory>
#include <tuple>

#include "app/config/ConfigAssets.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace tilvane::app {

template <class Assets, class... Records>
class RecordsInstaller : public di::Installer {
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
    record = std::make_unique<Record>(Assets::template Load<Record>());
    Container.Bind<Record>().FromInstance(*record);
  }

  std::tuple<std::unique_ptr<Records>...> _records;
};

template <class... Records>
class ConfigRecordsInstaller : public RecordsInstaller<ConfigAssets, Records...> {
 public:
  using RecordsInstaller<ConfigAssets, Records...>::RecordsInstaller;
};

}  // namespace tilvane::app
