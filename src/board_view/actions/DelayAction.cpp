/*
 * Reads the game clock again after each yield, so the wait can overrun `Duration` by part of a
 * frame.
 */
#include "board_view/actions/DelayAction.h"

#include "platform/core/Time.h"

namespace tilvane::board_view::GameActions {

async::Task<> DelayAction::Act(ActParameters parameters) {
  const double start = core::Time::CurrentTime();
  while (core::Time::CurrentTime() - start < Duration) co_await parameters.Yield();
}

}  // namespace tilvane::board_view::GameActions
