/*
 * Turns a token and a parameter map into events for the attribution service, with all sending
 * passing through Record. Plain and revenue events go there directly, while transactions are first
 * turned into amount keys and then sent as one or more plain events. Live-event starts and
 * finishes have their map reworked by the in-house helper before they are sent. The service is
 * reached through the emitter at the moment of sending, so the emitter must have its client by
 * then.
 */
#include "analytics/AdjustEventHelper.h"

#include "analytics/AdjustEventEmitter.h"
#include "analytics/INuvelaGameQueries.h"
#include "analytics/NuvelaEventHelper.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

using app::ResourceType;

void AdjustEventHelper::Inject(di::Injector& in) { in(_nuvela)(_game)(_emitter); }

void AdjustEventHelper::Record(const std::string& token, const EventParameters& dict, bool keepCase,
                               const std::optional<std::pair<float, std::string>>& revenue) {
  services::AttributionService::Event event(token);
  for (auto& [key, value] : dict.SentEntries(keepCase)) event.AddPartnerParameter(key, std::move(value));
  if (revenue) event.SetRevenue(revenue->first, revenue->second);
  _emitter->Service().TrackEvent(event);
}

// The argument called eventName is the Adjust token: it is logged as such and identifies the
// event.
void AdjustEventHelper::TrackAdjustEvent(const std::string& eventName, const EventParameters& dict) {
  app::LogHelper::WriteLog("[Adjust]: Send ad trace regular event. start of the function.  Token = " + eventName);
  Record(eventName, dict, false, std::nullopt);
  app::LogHelper::WriteLog("[Adjust]: Send ad trace regular event. end of the function.  Token = " + eventName);
}

void AdjustEventHelper::TrackAdjustRevenueEvent(const std::string& token, const EventParameters& dict, float price,
                                                const std::string& currency) {
  app::LogHelper::WriteLog("[Adjust]: Send ad trace revenue event. start of the function.  Token = " + token);
  // Keeps the values' case, unlike the plain event, and attaches price and currency as revenue as
  // well as sending the map.
  Record(token, dict, true, std::make_pair(price, currency));
  app::LogHelper::WriteLog("[Adjust]: Send ad trace revenue event. end of the function.  Token = " + token);
}

// Sends one event per booster or power-up, or a single event when there is none, even for an empty
// list. The caller's map is left unchanged because the amounts go into a copy.
void AdjustEventHelper::TrackEventWithTransactions(const std::string& token, const EventParameters& dict,
                                                   const std::vector<TransactionData>& transactions) {
  EventParameters amounts = dict;
  bool anySource = false;
  bool anySink = false;
  const auto amountOf = [](const TransactionData& t) {
    // Spending is sent as a negative number: a sink of 3 gives -3, while a sink of 0 or -3 stays
    // as it is. Sources keep their sign.
    return t.Type == TransactionType::Sink && t.Amount >= 1 ? -t.Amount : t.Amount;
  };
  // A second transaction of the same amount key keeps the first one's value.
  for (const TransactionData& t : transactions) {
    // Set for every resource, including those without an amount key, since the transaction id
    // describes the whole list.
    if (t.Type == TransactionType::Source) anySource = true;
    if (t.Type == TransactionType::Sink) anySink = true;
    const std::int32_t amount = amountOf(t);
    switch (t.Resource) {
      case ResourceType::Star: amounts.Add("amount2", amount); break;
      case ResourceType::Coin: amounts.Add("amount1", amount); break;
      // Ignores the transaction's own amount and reports the lives missing: with a maximum of 5
      // and 2 left, amount4 is 3. Life uses the same key, so the earlier of the two in the list
      // decides it.
      case ResourceType::InfiniteLife: amounts.Add("amount4", _game->GetMaximumLife() - _game->GetCurrentLives()); break;
      case ResourceType::Life:
        // Plain lives are left out while infinite life is active.
        if (!_game->HasInfiniteLife()) amounts.Add("amount4", amount);
        break;
      default: break;
    }
  }
  const int transactionId = NuvelaEventHelper::GetTransactionsId(anySource, anySink);
  bool sent = false;
  for (const TransactionData& t : transactions) {
    if (!NuvelaEventHelper::IsBoosterOrPowerUp(t.Resource)) continue;
    // Only the first event carries the amount keys. With 100 coins and two boosters, the first
    // event has amount1 = 100 and the second starts from the plain map, so the coins are not
    // counted twice.
    EventParameters copy = sent ? dict : amounts;
    copy.Add("item_name", NuvelaEventHelper::GetResourceItemName(t.Resource));
    copy.Add("transaction_id", transactionId);
    copy.Add("amount", amountOf(t));
    TrackAdjustEvent(token, copy);
    sent = true;
  }
  // No item event went out, so the amounts still need one event to carry them.
  if (!sent) {
    amounts.Add("transaction_id", transactionId);
    TrackAdjustEvent(token, amounts);
  }
}

// Takes the map by value, so the in-house helper works on a private copy, and what that helper
// returns is what gets sent.
void AdjustEventHelper::EmitOnStartLiveOpsEvent(EventParameters parameters, const std::string& token) {
  TrackAdjustEvent(token, _nuvela->GetEmitOnStartLiveOpsEvent(parameters));
}

void AdjustEventHelper::EmitOnFinishLiveOpsEvent(EventParameters parameters, const std::string& token,
                                                 const std::optional<std::string>& itemName) {
  TrackAdjustEvent(token, _nuvela->GetEmitOnFinishLiveOpsEvent(parameters, itemName));
}

}  // namespace tilvane::analytics
