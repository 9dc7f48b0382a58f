// A pass's parts for the views both passes share: its manager, its configuration and its saved data. The
// season pass and the reward pass each have one; a view is given the facade of its pass with its layout.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
struct SeasonPassBaseConfigs;
}
namespace tilvane::storage {
class SeasonPassBaseData;
}

namespace tilvane::live_events {

class BaseSeasonPassManager;

class BaseSeasonPassFacade : public engine::Component, public di::IInjectable {
 public:
  virtual BaseSeasonPassManager& GetManager() const = 0;
  // The configuration and data of the pass; the manager's (never null once the game's data is loaded).
  const app::SeasonPassBaseConfigs& GetConfig() const;
  storage::SeasonPassBaseData& GetData() const;
};

class SeasonPassManager;
class RewardPassManager;

class SeasonPassFacade final : public BaseSeasonPassFacade {
 public:
  void Inject(di::Injector& in) override;
  BaseSeasonPassManager& GetManager() const override;

 private:
  SeasonPassManager* _manager = nullptr;
};

class RewardPassFacade final : public BaseSeasonPassFacade {
 public:
  void Inject(di::Injector& in) override;
  BaseSeasonPassManager& GetManager() const override;

 private:
  RewardPassManager* _manager = nullptr;
};

}  // namespace tilvane::live_events
