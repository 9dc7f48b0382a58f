/*
 * Binds the provider and the action under their base types, beside others of their kind, and the
 * manager under its own type and its interfaces, since both of them need it injected.
 */
#include "meta/remote_tasks/RemoteTasksInstaller.h"

#include "live_events/ActionHandler.h"
#include "meta/remote_tasks/RemoteTaskActionHandler.h"
#include "meta/remote_tasks/RemoteTaskContentProvider.h"
#include "meta/remote_tasks/RemoteTaskManager.h"
#include "platform/di/DiContainer.h"

namespace tilvane::meta {

void RemoteTasksInstaller::InstallBindings() {
  Container.Bind<server::RemoteContentProvider>().To<RemoteTaskContentProvider>().AsSingle();
  Container.BindInterfacesAndSelfTo<RemoteTaskManager>().AsSingle();
}

void RemoteTaskMapInstaller::InstallBindings() {
  Container.Bind<live_events::ActionHandler>().To<RemoteTaskActionHandler>().AsSingle();
}

}  // namespace tilvane::meta
