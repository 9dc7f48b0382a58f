/*
 * Keeps the saved ticket count and charge time in step with the clock. Initialize reads the
 * cooldown, clamps the count and credits the time away; Tick then publishes the remaining time
 * while tickets are missing and recharges when it runs out. Count and charge time live in NLData,
 * so a restart continues from them. Initialize has to come first: with the cooldown still zero,
 * CheckBackgroundCharge adds nothing.
 */
#include "live_events/ticket_leaderboard/NLTicketManager.h"

#include <algorithm>

#include "app/config/NLConfigs.h"
#include "live_events/framework/LiveEventTime.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "storage/NLData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

void NLTicketManager::Inject(di::Injector& in) { in.Optional(_playerPrefsManager).Optional(_configs); }

storage::NLData* NLTicketManager::Data() const { return _playerPrefsManager ? _playerPrefsManager->NLData : nullptr; }

int NLTicketManager::MaxTickets() const { return _configs ? _configs->maxNLTicket : 0; }

void NLTicketManager::Initialize() {
  _nLTicketCooldownTime = _configs ? _configs->GetTicketCooldown() : std::chrono::seconds{0};
  storage::NLData* data = Data();
  if (!data || !_configs) return;
  // Saved data is outside input.
  const int clamped = std::clamp(data->Tickets(), 0, MaxTickets());
  if (clamped != data->Tickets()) data->SetTickets(clamped);
  CheckBackgroundCharge();
}

void NLTicketManager::Tick() {
  const storage::NLData* data = Data();
  if (data && data->Tickets() < MaxTickets()) HandleChargingNLTicketTimer();
}

int NLTicketManager::GetNumberOfCurrentTickets() const { return Data() ? Data()->Tickets() : 0; }

void NLTicketManager::ChangeNumberOfNLTickets(int amount, bool sendEvent) {
  (void)sendEvent;
  storage::NLData* data = Data();
  if (!data) return;
  data->SetTickets(std::clamp(data->Tickets() + amount, 0, MaxTickets()));
}

void NLTicketManager::ConsumeNLTicket(bool isInBackground) {
  (void)isInBackground;
  storage::NLData* data = Data();
  if (!data) return;
  // Tested before the spend, while the count still shows a full stock. The stored time can be long
  // past by then, and without the new stamp the next check would give the ticket straight back.
  if (data->Tickets() == MaxTickets()) data->SetTicketsLastChargeTime(ToBinaryDate(core::Clock::Current().UtcNow()));
  ChangeNumberOfNLTickets(-1);
}

void NLTicketManager::CheckBackgroundCharge() {
  storage::NLData* data = Data();
  // A cooldown below one second ends here, which also keeps the division below from dividing by
  // zero.
  if (!data || _nLTicketCooldownTime.count() < 1) return;
  const int tickets = data->Tickets();
  const core::TimePoint last = FromBinaryDate(data->TicketsLastChargeTime());
  // Whole cooldowns passed; a charge time in the future (a clock set back) gives none.
  const auto elapsed = WholeSeconds(core::Clock::Current().UtcNow() - last).count();
  if (elapsed < 0) return;
  const auto due = elapsed / _nLTicketCooldownTime.count();
  if (due < 1) return;
  const int max = MaxTickets();
  // With a maximum of 5, 3 tickets, a 600 s cooldown and 1500 s elapsed, due is 2 and the charge
  // time moves on 1200 s, so 300 s still count towards the next ticket. With due at 4, taken is 2,
  // the room left.
  const auto taken = tickets + due > max ? std::max(0, max - tickets) : due;
  // Capped before the narrowing to int, so a very long absence cannot overflow the sum.
  ChangeNumberOfNLTickets(static_cast<int>(std::min<std::int64_t>(due, max)));
  data->SetTicketsLastChargeTime(ToBinaryDate(last + taken * _nLTicketCooldownTime));
}

void NLTicketManager::HandleChargingNLTicketTimer() {
  const storage::NLData* data = Data();
  if (!data) return;
  const core::TimePoint last = FromBinaryDate(data->TicketsLastChargeTime());
  const auto remaining = _nLTicketCooldownTime - WholeSeconds(core::Clock::Current().UtcNow() - last);
  ChargeRemainingTime.SetValue(remaining);
  if (remaining.count() <= 0) CheckBackgroundCharge();
}

}  // namespace tilvane::live_events
