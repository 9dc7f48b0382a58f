/*
 * Registers the sponsored placements' content providers and managers in the shared container. The
 * providers are all bound to one common interface, through which their downloads are requested.
 * The managers are bound by their own class and their interfaces. A provider built on
 * SponsoringContentProvider asks for its manager by concrete class, so a placement with downloads
 * needs both bindings.
 */
#include "economy/shop/SponsoringInstaller.h"

#include "economy/shop/HudButtonSponsoringContentProvider.h"
#include "economy/shop/HudButtonSponsoringManager.h"
#include "economy/shop/LetterSponsoringContentProvider.h"
#include "economy/shop/LetterSponsoringManager.h"
#include "economy/shop/LuckyWheelSponsoringContentProvider.h"
#include "economy/shop/LuckyWheelSponsoringManager.h"
#include "economy/shop/MapObjectSponsoringManager.h"
#include "economy/shop/SplashSponsoringManager.h"
#include "economy/shop/TaskListBannerSponsoringContentProvider.h"
#include "economy/shop/TaskListBannerSponsoringManager.h"
#include "economy/shop/TaskListSideBannerSponsoringContentProvider.h"
#include "economy/shop/TaskListSideBannerSponsoringManager.h"
#include "economy/shop/VideoAdSponsoringContentProvider.h"
#include "economy/shop/VideoAdSponsoringManager.h"
#include "platform/di/DiContainer.h"
#include "server/RemoteContentProvider.h"

namespace tilvane::economy {

// The sponsors' content providers are asked in this order, before the sponsored task's (bound with the
// task). The map-object view factory and the map-object and splash providers join with their features.
void SponsoringInstaller::InstallBindings() {
  // All six bindings go to the same interface, so the position of a line matters: a new
  // placement's provider belongs where it should be asked, not simply at the end.
  Container.Bind<server::RemoteContentProvider>().To<HudButtonSponsoringContentProvider>().AsSingle();
  Container.Bind<server::RemoteContentProvider>().To<LetterSponsoringContentProvider>().AsSingle();
  Container.Bind<server::RemoteContentProvider>().To<VideoAdSponsoringContentProvider>().AsSingle();
  Container.Bind<server::RemoteContentProvider>().To<TaskListSideBannerSponsoringContentProvider>().AsSingle();
  Container.Bind<server::RemoteContentProvider>().To<TaskListBannerSponsoringContentProvider>().AsSingle();
  Container.Bind<server::RemoteContentProvider>().To<LuckyWheelSponsoringContentProvider>().AsSingle();
  // Binding the class itself serves the providers that inject it, and binding its interfaces lets
  // the container's users reach it through them. AsSingle makes both lead to one shared instance.
  Container.BindInterfacesAndSelfTo<HudButtonSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<LetterSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapObjectSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<VideoAdSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<TaskListSideBannerSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<TaskListBannerSponsoringManager>().AsSingle();
  // This manager's Initialize and Dispose are empty, so binding it starts no work.
  Container.BindInterfacesAndSelfTo<SplashSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<LuckyWheelSponsoringManager>().AsSingle();
}

}  // namespace tilvane::economy
