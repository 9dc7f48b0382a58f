// The kind installers of item views: each binds its kind's strategy as the view's single IItemStrategy.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::board_view {

// TStrategy becomes the view's IItemStrategy.
template <class TStrategy>
class ItemStrategyInstaller : public di::Installer {
 public:
  using Installer::Installer;
  void InstallBindings() override;
};

}  // namespace tilvane::board_view
