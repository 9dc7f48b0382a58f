// An engine with a fresh data folder, the preference store open in it, and a clean scheduler and clock:
// everything the application-wide context needs before it starts.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/di/TypeName.h"
#include "support/Harness.h"

namespace tilvane::app {

class CompositionFixture : public ::testing::Test {
 protected:
  CompositionFixture() {
    core::Time::Reset();
    async::Scheduler::Main().Reset();
    device::Application::Reset();
    device::PlayerPrefs::Open(harness.DataDir());
  }
  ~CompositionFixture() override {
    async::Scheduler::Main().Reset();
    device::PlayerPrefs::Close();
    device::Application::Reset();
    core::Time::Reset();
  }

  void Frame(float dt = testing::Harness::kFrame) {
    harness.Frame(dt);
  }

  testing::Harness harness;
};

// Binds a build configuration made by the test in place of the authored one.
class TestBuildConfigInstaller final : public di::Installer {
 public:
  TestBuildConfigInstaller(di::DiContainer& container, BuildConfigs configs)
      : Installer(container), _configs(std::move(configs)) {}
  void InstallBindings() override { Container.Bind<BuildConfigs>().FromInstance(_configs); }

 private:
  BuildConfigs _configs;
};

// Class names without their namespaces, for comparing with the tables of the composition.
inline std::string ShortName(const std::type_info& type) {
  const std::string name = di::TypeName(type);
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

template <class T>
std::vector<std::string> ShortNames(const std::vector<T*>& objects) {
  std::vector<std::string> names;
  for (T* object : objects) names.push_back(ShortName(typeid(*object)));
  return names;
}

}  // namespace tilvane::app
