// A device with its own data folder and a manual clock, for the saved-data tests. The security settings
// here are test values of the right shapes, not the game's.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/config/SecurityConfig.h"
#include "platform/async/Scheduler.h"
#include "platform/device/PlayerPrefs.h"
#include "support/Harness.h"

namespace tilvane::storage {

class StorageTest : public ::testing::Test {
 protected:
  static constexpr const char* kInstallEntry = "TestInstallKey";

  StorageTest() { async::Scheduler::Main().Reset(); }
  ~StorageTest() override { async::Scheduler::Main().Reset(); }

  static app::SecurityConfig Security() {
    app::SecurityConfig config;
    config.PlayerPrefsEncryptRandomKeyName = kInstallEntry;
    config.PlayerPrefsEncryptPrivateKeyPrefix = "Tq";
    config.PlayerPrefsEncryptPrivateKeyRandom = "m0k";
    config.PlayerPrefsEncryptPrivateKeySuffix = "x9Z";
    config.PlayerPrefsHashKeys = {"hk-alpha", "hk-beta", "hk-gamma"};
    return config;
  }

  // As if the process ended and started again on the same device.
  void Restart() {
    device::PlayerPrefs::Close();
    device::PlayerPrefs::Open(harness.DataDir());
  }

  testing::Harness harness;
};

}  // namespace tilvane::storage
