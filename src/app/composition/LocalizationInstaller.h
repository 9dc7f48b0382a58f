// Binds the localization manager and helper, then the five string tables, each under its own id, and the
// string tables' texts by locale.
#pragma once
#include <memory>

#include "app/text/LocalizedStringTable.h"
#include "app/text/StringDatabase.h"
#include "platform/di/Installer.h"

namespace tilvane::app {

class LocalizationInstaller final : public di::Installer {
 public:
  static constexpr const char* AssetPath = "config/app/LocalizationInstaller.json";

  // The table references are authored in the installer's asset.
  explicit LocalizationInstaller(di::DiContainer& container);
  void InstallBindings() override;

  LocalizedStringTable dialogsTable;
  LocalizedStringTable commentsTable;
  LocalizedStringTable taskTitlesTable;
  LocalizedStringTable blackScreenTitlesTable;
  LocalizedStringTable tutorialsTable;

 private:
  std::unique_ptr<StringDatabase> _stringDatabase;
};

}  // namespace tilvane::app
