/*
 * Records design events that consist of a name alone. Every method sends its own fixed name with
 * an empty parameter list, so the name is the only thing that tells one event from another and two
 * methods must not share one.
 */
#include "analytics/RecordedDesignEventEmitter.h"

namespace tilvane::analytics {

void RecordedDesignEventEmitter::ShopOpenOnCoinBarClick() { Send("shop_open_on_coin_bar_click", {}); }
void RecordedDesignEventEmitter::ShopOpenOnNoGem() { Send("shop_open_on_no_gem", {}); }
void RecordedDesignEventEmitter::RateUsConfirm() { Send("rate_us_confirm", {}); }
void RecordedDesignEventEmitter::RateUsClose() { Send("rate_us_close", {}); }
void RecordedDesignEventEmitter::OnFollowInstagram() { Send("on_follow_instagram", {}); }
void RecordedDesignEventEmitter::OnFollowTelegram() { Send("on_follow_telegram", {}); }
void RecordedDesignEventEmitter::OnFollowFacebook() { Send("on_follow_facebook", {}); }
void RecordedDesignEventEmitter::ShopOpen() { Send("shop_open", {}); }
void RecordedDesignEventEmitter::OnEnterInvitationCode() { Send("on_enter_invitation_code", {}); }

}  // namespace tilvane::analytics
