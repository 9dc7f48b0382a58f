/*
 * Converts parameter maps into the form the analytics service takes and logs them.
 * TrackFirebaseEvent sends one event, and TrackEventWithTransactions goes through it after adding
 * resource amounts and splitting boosters over several events. Revenue takes a separate path to
 * LogPurchase. Inject creates the service, so it must run before any tracking call.
 */
#include "analytics/FirebaseEventHelper.h"

#include "analytics/NuvelaEventHelper.h"
#include "analytics/INuvelaGameQueries.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {
namespace {

// Drops entries without a value and keeps the case of the texts, as SentEntries(true) would.
services::AnalyticsService::Parameters Sent(const EventParameters& parameters) {
  services::AnalyticsService::Parameters sent;
  for (const auto& [key, value] : parameters.Entries())
    if (std::optional<std::string> text = ValueText(value)) sent.emplace_back(key, std::move(*text));
  return sent;
}

// The six kinds the service reports one by one.
bool IsBoosterOrPowerUp(app::ResourceType type) {
  // A range test over the enum's order: moving a ResourceType enumerator into or out of this span
  // changes which resources get an event of their own.
  return type >= app::ResourceType::BombBlasterPowerUp && type <= app::ResourceType::LineBlastBooster;
}

// Spending is reported as negative: a sink of 5 becomes -5. A sink that is already negative stays
// as it is, so the sign is not flipped twice.
std::int32_t SignedAmount(const TransactionData& transaction) {
  return transaction.Type == TransactionType::Sink && transaction.Amount > 0 ? -transaction.Amount : transaction.Amount;
}

}  // namespace

void FirebaseEventHelper::Inject(di::Injector& in) {
  services::AnalyticsRecorder* recorder = nullptr;
  // The game queries are optional, which is why _game is checked for null before the life amounts
  // are worked out.
  in(recorder).Optional(_game);
  _service = std::make_unique<services::AnalyticsService>(*recorder);
}

void FirebaseEventHelper::TrackFirebaseEvent(const std::string& eventName, const EventParameters& parameters) {
  _service->LogEvent(eventName, Sent(parameters));
}

void FirebaseEventHelper::TrackEventWithTransactions(const std::string& token, const EventParameters& parameters,
                                                     const std::vector<TransactionData>& transactions) {
  // The copy collects the amounts, while parameters stays without them for the later booster
  // events.
  EventParameters base = parameters;
  bool anySink = false;
  bool anySource = false;
  for (const TransactionData& transaction : transactions) {
    anySink = anySink || transaction.Type == TransactionType::Sink;
    anySource = anySource || transaction.Type == TransactionType::Source;
    const std::int32_t amount = SignedAmount(transaction);
    switch (transaction.Resource) {
      case app::ResourceType::Coin: base.Add("amount1", amount); break;
      case app::ResourceType::Star: base.Add("amount2", amount); break;
      case app::ResourceType::InfiniteLife:
        if (_game != nullptr) base.Add("amount4", _game->GetMaximumLife() - _game->GetCurrentLives());
        break;
      case app::ResourceType::Life:
        // While lives are infinite, a change in lives is not reported. Without the game queries
        // the amount is sent as given.
        if (_game == nullptr || !_game->HasInfiniteLife()) base.Add("amount4", amount);
        break;
      default: break;
    }
  }
  // The id needs the flags from all transactions, so it is worked out after the first loop and
  // shared by every event.
  const int transactionId = NuvelaEventHelper::GetTransactionsId(anySource, anySink);

  bool first = true;
  for (const TransactionData& transaction : transactions) {
    if (!IsBoosterOrPowerUp(transaction.Resource)) continue;
    // Only the first booster event carries the coin, star and life amounts. With 100 coins spent
    // on two boosters, the first event has amount1 = -100 and the second has none, so the coins
    // count once.
    EventParameters event = first ? base : parameters;
    first = false;
    event.Add("item_name", NuvelaEventHelper::GetResourceItemName(transaction.Resource));
    event.Add("transaction_id", transactionId);
    event.Add("amount", SignedAmount(transaction));
    TrackFirebaseEvent(token, event);
  }
  // Still true when no booster was found, also for an empty list; the amounts then go out in a
  // single event.
  if (first) {
    base.Add("transaction_id", transactionId);
    TrackFirebaseEvent(token, base);
  }
}

void FirebaseEventHelper::TrackFirebaseRevenueEvent(const std::string&, const EventParameters&, float price,
                                                    const std::string& currency) {
  _service->LogPurchase("purchase", static_cast<double>(price), currency);
}

}  // namespace tilvane::analytics
