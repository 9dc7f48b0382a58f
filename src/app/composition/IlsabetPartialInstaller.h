// The edition installer: its ad network, its store purchases (Google Play, also for developer builds) and
// its attribution emitters. A build configured for another purchase channel is refused: the context is not
// built.
#pragma once
#include "app/composition/PartialInstaller.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::app {

struct BuildConfigs;
struct IAPPrefabs;

class IlsabetPartialInstaller final : public PartialInstaller {
 public:
  // The purchase manager's object is made under `root`, the context's own object.
  IlsabetPartialInstaller(di::DiContainer& container, engine::GameObject& root);
  void Inject(di::Injector& in);

  void InstallAdNetworks() override;
  void InstallAnalytics() override;
  // Throws std::out_of_range unless the payment method is Market and the market GooglePlay or Dev.
  void InstallIAP() override;

 private:
  engine::GameObject& _root;
  IAPPrefabs* _iapPrefabs = nullptr;
  BuildConfigs* _buildConfigs = nullptr;
};

}  // namespace tilvane::app
