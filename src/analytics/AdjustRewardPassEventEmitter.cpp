#include "analytics/AdjustRewardPassEventEmitter.h"

#include <algorithm>
#include <cctype>
#include <type_traits>
#include <variant>

#include "analytics/LiveOpsRewardPassToken.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {
namespace {

std::string LowerText(const services::AnalyticsEvent::Value& value) {
  std::string text = std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, bool>) {
          return v ? "true" : "false";
        } else {
          return std::to_string(v);
        }
      },
      value);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

const char* TypeText(TransactionType type) {
  switch (type) {
    case TransactionType::Sink: return "sink";
    case TransactionType::Source: return "source";
    case TransactionType::None: break;
  }
  return "none";
}

}  // namespace

void AdjustRewardPassEventEmitter::Inject(di::Injector& in) {
  ServiceEventSender::Inject(in);
  in(_nuvelaRewardPassEvent);
}

void AdjustRewardPassEventEmitter::OnPurchaseGoldenTicket(const std::string& sku) {
  SendEvent(_nuvelaRewardPassEvent->GetOnPurchaseGoldenTicket(sku), {});
}

void AdjustRewardPassEventEmitter::OnClaimReward(bool isGoldenTicketReward, const app::RewardContent& rewardContent,
                                                 int scenarioNumber) {
  NuvelaRewardPassEvent::Parameters parameters =
      _nuvelaRewardPassEvent->GetOnClaimReward(isGoldenTicketReward, rewardContent, scenarioNumber);
  SendEvent(parameters, NuvelaRewardPassEvent::HasSource(rewardContent)
                            ? NuvelaRewardPassEvent::GetTransactionDetails(rewardContent)
                            : std::vector<TransactionData>{});
}

bool AdjustRewardPassEventEmitter::HasToken() {
  if (!_hasToken) {
    _hasToken = !LiveOpsRewardPassToken().empty();
    if (!*_hasToken) core::Log::Warning("[Analytics/Adjust]: setting sdk.liveOpsRewardPassToken is not set; reward pass events are not sent");
  }
  return *_hasToken;
}

void AdjustRewardPassEventEmitter::SendEvent(const NuvelaRewardPassEvent::Parameters& parameters,
                                             const std::vector<TransactionData>& transactions) {
  if (!HasToken()) return;
  Parameters sent;
  sent.reserve(parameters.size() + transactions.size());
  for (const auto& [key, value] : parameters) sent.emplace_back(key, LowerText(value));
  for (std::size_t i = 0; i < transactions.size(); ++i) {
    const TransactionData& t = transactions[i];
    sent.emplace_back("transaction_" + std::to_string(i), std::string(TypeText(t.Type)) + "," +
                                                              std::to_string(static_cast<int>(t.Resource)) + "," +
                                                              std::to_string(t.Amount));
  }
  Send(EventName, std::move(sent));
}

}  // namespace tilvane::analytics
