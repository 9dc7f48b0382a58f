// The update prompt's saved figures before the server has sent any: every version code is 0 and what is
// stored is dropped.
#pragma once
#include "app/services/IUpdateDataStore.h"

namespace tilvane::testing {

struct NoUpdateData final : app::IUpdateDataStore {
  int NewestVersionCode() const override { return 0; }
  int PromptLastSupportedVersionCode() const override { return 0; }
  int LastInstalledVersionCode() const override { return 0; }
  void SetLastInstalledVersionCode(int) override {}
  void StoreUpdateData(const storage::UpdateData&) override {}
};

}  // namespace tilvane::testing
