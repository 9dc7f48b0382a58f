// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class NLTicketManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, the tickets are a plain count.
  void ConsumeNLTicket(bool isInBackground) {
    (void)isInBackground;
    if (Tickets > 0) --Tickets;
  }
  int GetNumberOfCurrentTickets() const { return Tickets; }
  int Tickets = 0;
};

}  // namespace tilvane::live_events
