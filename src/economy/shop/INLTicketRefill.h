// The NL event's tickets as the coin purchase of a refill asks them. The NL event answers, bound in the
// composition.
#pragma once

namespace tilvane::economy {

class INLTicketRefill {
 public:
  virtual ~INLTicketRefill() = default;
  // Fills the player's tickets up to the event's maximum.
  virtual void RefillNLTickets() = 0;
};

}  // namespace tilvane::economy
