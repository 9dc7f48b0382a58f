// The player's saved data objects in a fresh data folder, for the live events' managers.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/config/SecurityConfig.h"
#include "platform/async/Scheduler.h"
#include "storage/PlayerPrefsManager.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::live_events::testing {

class PlayerPrefsFixture : public ::testing::Test {
 protected:
  PlayerPrefsFixture() {
    async::Scheduler::Main().Reset();
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
  }
  ~PlayerPrefsFixture() override { async::Scheduler::Main().Reset(); }

  tilvane::testing::Harness harness;
  app::SecurityConfig security = tilvane::testing::TestSecurity();
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
};

}  // namespace tilvane::live_events::testing
