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
  // The loading overlays and the message popups.
  std::string Loading;
  std::string matchMakeLoading;
  std::string MessagePopupCanvas;
  std::string simpleMessagePopupCanvas;
  std::string ConfirmationPopupCanvas;
  std::string errorPopupSmall;
  std::string errorPopupLarge;
  std::string errorPopupCat;
  std::string emailInputPopupCanvas;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("sceneLoading", self.sceneLoading);
    field("secondarySplash", self.secondarySplash);
    field("sponsoringMapObjectPrefab", self.sponsoringMapObjectPrefab);
    field("Loading", self.Loading);
    field("matchMakeLoading", self.matchMakeLoading);
    field("MessagePopupCanvas", self.MessagePopupCanvas);
    field("simpleMessagePopupCanvas", self.simpleMessagePopupCanvas);
    field("ConfirmationPopupCanvas", self.ConfirmationPopupCanvas);
    field("errorPopupSmall", self.errorPopupSmall);
    field("errorPopupLarge", self.errorPopupLarge);
    field("errorPopupCat", self.errorPopupCat);
    field("emailInputPopupCanvas", self.emailInputPopupCanvas);
  }
};

}  // namespace tilvane::app
