/*
 * Turns a resource kind, a count and an origin into the label's text, multiplying and clamping the
 * count on the way. Both injected services are optional: without them the count is not multiplied
 * and the text is set directly.
 */
#include "ui/kit/ResourceAmountController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "economy/offers/DoubleCoinManager.h"

namespace tilvane::ui {

using app::ResourceType;

bool ResourceAmountController::IsInfinite(ResourceType type) {
  return type == ResourceType::InfiniteLife || type == ResourceType::InfiniteRainbow ||
         type == ResourceType::InfiniteBombBlaster || type == ResourceType::InfiniteDoubleRocket;
}

void ResourceAmountController::Inject(di::Injector& in) { in.Optional(_doubleCoinManager).Optional(_coroutineHandler); }

void ResourceAmountController::Setup(ResourceType type, int amount, SourceOrigin origin) {
  // Held in 64 bits so that multiplying cannot wrap: 1500000000 with a coefficient of 2 becomes
  // 3000000000, which the clamp below brings down to 2147483647.
  std::int64_t shown = amount;
  if (type == ResourceType::Coin && origin == SourceOrigin::ShopPurchase && _doubleCoinManager != nullptr &&
      _doubleCoinManager->HasDoubleCoin())
    shown *= _doubleCoinManager->GetDoubleCoinCoefficient();
  // A label never wraps round: a multiplied count beyond the counter's range shows its largest value.
  shown = std::clamp<std::int64_t>(shown, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  if (countText == nullptr) return;
  std::string text = "x" + std::to_string(shown);
  if (_coroutineHandler != nullptr)
    app::Utils::SetRTLMPText(*_coroutineHandler, *countText, std::move(text), 10);
  else
    countText->SetText(text);
  // Set on every call, so a label hidden for a time-limited kind comes back when Setup is called
  // again with a counted one.
  countText->gameObject().SetActive(!IsInfinite(type));
}

}  // namespace tilvane::ui
