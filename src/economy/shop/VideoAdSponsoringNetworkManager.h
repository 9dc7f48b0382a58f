// The sponsors' video adverts as an advert network. It plays no rewarded adverts of the zones; its sponsored
// videos arrive with sponsoring.
#pragma once
#include "economy/shop/AdNetworkSdkManager.h"

namespace tilvane::economy {

class VideoAdSponsoringNetworkManager : public AdNetworkSdkManager {
 public:
  storage::AdNetwork Network() const override { return storage::AdNetwork::Sponsoring; }
};

}  // namespace tilvane::economy
