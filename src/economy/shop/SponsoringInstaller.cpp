#include "economy/shop/SponsoringInstaller.h"

#include "economy/shop/HudButtonSponsoringManager.h"
#include "economy/shop/LetterSponsoringManager.h"
#include "economy/shop/LuckyWheelSponsoringManager.h"
#include "economy/shop/MapObjectSponsoringManager.h"
#include "economy/shop/SplashSponsoringManager.h"
#include "economy/shop/TaskListBannerSponsoringManager.h"
#include "economy/shop/TaskListSideBannerSponsoringManager.h"
#include "economy/shop/VideoAdSponsoringManager.h"
#include "platform/di/DiContainer.h"

namespace tilvane::economy {

// The map-object view factory and the content providers of the sponsors join with the sponsoring feature.
void SponsoringInstaller::InstallBindings() {
  Container.BindInterfacesAndSelfTo<HudButtonSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<LetterSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapObjectSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<VideoAdSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<TaskListSideBannerSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<TaskListBannerSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<SplashSponsoringManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<LuckyWheelSponsoringManager>().AsSingle();
}

}  // namespace tilvane::economy
