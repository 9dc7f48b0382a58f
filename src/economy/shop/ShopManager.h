// Application-wide object of the economy and shop.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::economy {

class ShopManager {
};

}  // namespace tilvane::economy
