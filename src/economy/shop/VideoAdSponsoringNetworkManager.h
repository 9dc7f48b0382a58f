// Application-wide object of the economy and shop.
// Its behaviour arrives with its feature.
#pragma once
#include "economy/shop/AdNetworkSdkManager.h"

namespace tilvane::economy {

class VideoAdSponsoringNetworkManager : public AdNetworkSdkManager {
};

}  // namespace tilvane::economy
