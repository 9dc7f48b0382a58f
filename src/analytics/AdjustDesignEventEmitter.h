// Adjust's shop-open, rating and social events: each operation sends its in-house map with its token.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/IDesignEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaDesignEvent;

// Needs no level data, so it holds three borrowed pointers: the sender, the source of the maps and
// the tokens. They are null after default construction and must be set before any operation runs.
class AdjustDesignEventEmitter final : public IDesignEventEmitter {
 public:
  AdjustDesignEventEmitter() = default;
  // Stores the addresses of its arguments, so helper, family and tokens must outlive the emitter;
  // do not pass a token set built in the call itself.
  AdjustDesignEventEmitter(AdjustEventHelper& helper, NuvelaDesignEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void ShopOpenOnCoinBarClick() override;
  void ShopOpenOnNoGem() override;
  void ShopOpen() override;
  void RateUsClose() override;
  void RateUsConfirm() override;
  void OnFollowTelegram() override;
  void OnFollowInstagram() override;
  void OnFollowFacebook() override;
  void OnEnterInvitationCode() override;

 private:
  AdjustEventHelper* _helper = nullptr;
  NuvelaDesignEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
