#include "analytics/RecordedDesignEventEmitter.h"

namespace tilvane::analytics {

void RecordedDesignEventEmitter::ShopOpenOnCoinBarClick() { Send("shop_open_on_coin_bar_click", {}); }
void RecordedDesignEventEmitter::ShopOpenOnNoGem() { Send("shop_open_on_no_gem", {}); }

}  // namespace tilvane::analytics
