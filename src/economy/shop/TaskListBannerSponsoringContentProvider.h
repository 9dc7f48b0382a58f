// The image of the task list's sponsored banner drawn for now. Its key-set id is that image's URL, empty
// while there is none.
#pragma once
#include "economy/shop/SponsoringContentProvider.h"

namespace tilvane::economy {

class TaskListBannerSponsoringManager;

class TaskListBannerSponsoringContentProvider final : public SponsoringContentProvider<TaskListBannerSponsoringManager, 80> {
 public:
  using SponsoringContentProvider::SponsoringContentProvider;
  std::optional<std::string> GetKeySetIdentifier() override;
  std::set<std::string> GetKeys() override;
};

}  // namespace tilvane::economy
