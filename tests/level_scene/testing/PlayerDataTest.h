// A device with its own data folder, a manual clock and the player's saved data objects, for the level
// scene's tests. The security settings are test values of the right shapes, not the game's.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/SecurityConfig.h"
#include "app/services/LogHelper.h"
#include "platform/async/Scheduler.h"
#include "platform/device/PlayerPrefs.h"
#include "storage/PlayerPrefsManager.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"

namespace tilvane::level::testing {

class PlayerDataTest : public ::testing::Test {
 protected:
  PlayerDataTest() {
    async::Scheduler::Main().Reset();
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
  }
  ~PlayerDataTest() override {
    app::LogHelper::SetSink({});
    async::Scheduler::Main().Reset();
  }

  // Every message written through the game's logging front from now on.
  std::vector<std::string>& CaptureLog() {
    app::LogHelper::SetSink([this](core::LogLevel, std::string_view message) { log.emplace_back(message); });
    return log;
  }

  ::tilvane::testing::Harness harness;
  app::SecurityConfig security = tilvane::testing::TestSecurity();
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
  std::vector<std::string> log;
};

}  // namespace tilvane::level::testing
