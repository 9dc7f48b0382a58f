// Catalogues of object-template paths: purchase managers, audio players and the application-wide views.
#pragma once
#include <string>

namespace tilvane::app {

struct IAPPrefabs {
  std::string hillaPayIap;
  std::string googlePlayIap;
  std::string zarinpalIap;
  std::string cafeBazaarIap;
  std::string myketIap;
  std::string youMoneyIap;
  std::string sibAppIap;
};

struct AudioPrefabs {
  std::string AudioManagerItemPrefab;
};

// The interface's templates. The views of the interface kit add their entries here as they arrive.
struct UIPrefabs {
  std::string sceneLoading;
  std::string secondarySplash;
  std::string sponsoringMapObjectPrefab;
};

}  // namespace tilvane::app
