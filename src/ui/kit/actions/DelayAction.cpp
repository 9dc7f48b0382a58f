/*
 * Polls the game clock once per frame; the time is tested before each Yield, including the first.
 */
#include "ui/kit/actions/DelayAction.h"

#include "platform/core/Time.h"

namespace tilvane::ui::GameActions {

async::Task<> DelayAction::Act(ActParameters parameters) {
  const double start = core::Time::CurrentTime();
  while (core::Time::CurrentTime() - start < Duration) co_await parameters.Yield();
}

}  // namespace tilvane::ui::GameActions
