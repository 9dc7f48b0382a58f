/*
 * Reads the string table names from a JSON asset in the constructor and binds them, with the
 * localization services and the string database, in InstallBindings. A missing or malformed asset
 * therefore throws while the installer is being built, before it has bound anything.
 */
#include "app/composition/LocalizationInstaller.h"

#include <stdexcept>

#include "app/text/LocalizationHelper.h"
#include "app/text/LocalizationManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::app {

LocalizationInstaller::LocalizationInstaller(di::DiContainer& container) : Installer(container) {
  const auto text = engine::Resources::LoadText(AssetPath);
  if (!text) throw std::runtime_error(std::string("[LocalizationInstaller]: ") + AssetPath + " is missing");
  const auto document = json::Parse(*text);
  // Text that parses but is not an object, such as a bare array, fails in the same way as text
  // that does not parse.
  if (!document || !document->is_object()) {
    throw std::runtime_error(std::string("[LocalizationInstaller]: ") + AssetPath + " is not a JSON object");
  }
  dialogsTable.tableName = json::GetString(*document, "dialogsTable");
  commentsTable.tableName = json::GetString(*document, "commentsTable");
  taskTitlesTable.tableName = json::GetString(*document, "taskTitlesTable");
  blackScreenTitlesTable.tableName = json::GetString(*document, "blackScreenTitlesTable");
  tutorialsTable.tableName = json::GetString(*document, "tutorialsTable");
}

void LocalizationInstaller::InstallBindings() {
  Container.BindInterfacesAndSelfTo<LocalizationManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<LocalizationHelper>().AsSingle();
  // The five tables share one type, so the id is what tells them apart: the asset's "dialogsTable"
  // is requested as "Dialogs".
  Container.Bind<LocalizedStringTable>().FromInstance(dialogsTable).WithId("Dialogs");
  Container.Bind<LocalizedStringTable>().FromInstance(commentsTable).WithId("Comments");
  Container.Bind<LocalizedStringTable>().FromInstance(taskTitlesTable).WithId("TaskTitles");
  Container.Bind<LocalizedStringTable>().FromInstance(blackScreenTitlesTable).WithId("BlackScreenTitles");
  Container.Bind<LocalizedStringTable>().FromInstance(tutorialsTable).WithId("Tutorials");
  // Loading comes first because the next line dereferences the pointer; the installer stays the
  // database's owner.
  _stringDatabase = StringDatabase::Load();
  Container.Bind<StringDatabase>().FromInstance(*_stringDatabase);
}

}  // namespace tilvane::app
