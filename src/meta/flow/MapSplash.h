// The map's splash, shown on the first visit of the map in a run. The application's splash (app/splash) makes
// it: its installer binds the splash's actions and factory into the map scene's container, where the map
// scene's installer asks for them, and the composition binds that installer in the application's context.
#pragma once
#include <functional>

#include "platform/di/PlaceholderFactory.h"

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::meta {

class IMapSplash {
 public:
  virtual ~IMapSplash() = default;
  // `action` runs once, when the player has pressed play and the splash has faded out (it then removes itself).
  virtual void AddOnSplashFinished(std::function<void()> action) = 0;
};

class MapSplashFactory : public di::PlaceholderFactory<IMapSplash*> {};

class IMapSplashInstaller {
 public:
  virtual ~IMapSplashInstaller() = default;
  // Binds the splash's parts (its actions and MapSplashFactory) into the map scene's container.
  virtual void InstallSplash(di::DiContainer& mapScene) = 0;
};

}  // namespace tilvane::meta
