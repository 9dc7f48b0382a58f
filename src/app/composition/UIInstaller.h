// The interface's part of the application-wide context, in this order: the five interface managers (the
// event hub, effects, animations, audio and messages), the UI helper, then the factories of the views any
// scene may open (loading overlays, the scene-loading screen, message and error popups, reward canvases,
// resource items, the mini game's pre-level popup and a few feature popups) and the video player's manager.
// The level pre-level popups and their goal icons are left to the scenes that start levels.
//
// Every factory makes a new view from the template whose path UIPrefabs holds; where several templates
// serve one view class, each has its own factory under a text id, and a request without id never gets an
// id'd one. Nothing is pooled: two Creates make two views, placed under the context's object so that a
// scene change does not end them. A missing template fails Create with the engine's error.
#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/di/Installer.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

struct BuildConfigs;
struct UIPrefabs;

class UIInstaller final : public di::Installer {
 public:
  // One factory as it was bound: the view class Create returns, the id (empty: none), the UIPrefabs field
  // that names its template, and the factory's class for looking it up.
  struct ViewFactory {
    std::string product;
    std::string id;
    std::string templateField;
    const std::type_info* factory = nullptr;
  };

  using Installer::Installer;
  void Inject(di::Injector& in);
  void InstallBindings() override;

  // The view factories in the order they were bound.
  const std::vector<ViewFactory>& ViewFactories() const { return _viewFactories; }

 private:
  void InstallManagers();
  void InstallSeasonPass();
  void InstallPreLevelPopups();
  void InstallFashion();
  void InstallVideoPlayerUtility();
  void InstallNewMission();

  // Binds TView::Factory (under `id` when given) to make views from the template at `field`.
  template <class TView>
  void BindView(std::string UIPrefabs::*field, const char* id = nullptr);
  template <class TView, class TFactory>
  void Record(std::string UIPrefabs::*field, const char* id = nullptr);

  UIPrefabs* _uiPrefabs = nullptr;
  const BuildConfigs* _buildConfigs = nullptr;
  std::vector<ViewFactory> _viewFactories;
};

}  // namespace tilvane::app
