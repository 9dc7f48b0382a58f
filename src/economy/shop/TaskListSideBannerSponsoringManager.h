// The sponsor's the banner at the side of the task list: see TaskListBannerSponsoringBaseManager.
#pragma once
#include <optional>
#include <string>

#include "economy/shop/TaskListBannerSponsoringBaseManager.h"

namespace tilvane::economy {

class TaskListSideBannerSponsoringManager : public TaskListBannerSponsoringBaseManager {
 public:
  static constexpr const char* ActivationKey = "TaskListSideBanner";

  // The banner to show now; none while inactive, without the sponsors' configuration or without items.
  std::optional<server::TaskListSideBannerSponsoringItemConfig> GetBannerConfig() const;

 protected:
  const server::BaseSponsoringConfig* GetConfig(const server::SponsorConfig& sponsorConfig) override;
  std::string GetActivationKey() const override { return ActivationKey; }
};

}  // namespace tilvane::economy
