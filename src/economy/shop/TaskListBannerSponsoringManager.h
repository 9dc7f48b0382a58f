// The sponsor's the banner across the top of the task list: see TaskListBannerSponsoringBaseManager.
#pragma once
#include <optional>
#include <string>

#include "economy/shop/TaskListBannerSponsoringBaseManager.h"

namespace tilvane::economy {

class TaskListBannerSponsoringManager : public TaskListBannerSponsoringBaseManager {
 public:
  static constexpr const char* ActivationKey = "TaskListBanner";

  // The banner to show now; none while inactive, without the sponsors' configuration or without items.
  std::optional<server::TaskListBannerSponsoringItemConfig> GetBannerConfig() const;

 protected:
  const server::BaseSponsoringConfig* GetConfig(const server::SponsorConfig& sponsorConfig) override;
  std::string GetActivationKey() const override { return ActivationKey; }
};

}  // namespace tilvane::economy
