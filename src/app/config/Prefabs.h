// Catalogues of object-template paths: purchase managers and audio players (the interface's are UIPrefabs).
#pragma once
#include <string>

#include "app/config/UIPrefabs.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Keeps template paths as plain strings, one per store's purchase manager and one for audio, and
// reads them from JSON without checks, so an empty path is accepted here.
struct IAPPrefabs {
  std::string hillaPayIap;
  std::string googlePlayIap;
  std::string zarinpalIap;
  std::string cafeBazaarIap;
  std::string myketIap;
  std::string youMoneyIap;
  std::string sibAppIap;
};

TILVANE_JSON_RECORD(IAPPrefabs) {
  f("hillaPayIap", r.hillaPayIap);
  f("googlePlayIap", r.googlePlayIap);
  f("zarinpalIap", r.zarinpalIap);
  f("cafeBazaarIap", r.cafeBazaarIap);
  f("myketIap", r.myketIap);
  f("youMoneyIap", r.youMoneyIap);
  f("sibAppIap", r.sibAppIap);
}

struct AudioPrefabs {
  std::string AudioManagerItemPrefab;
};

// The key starts with a capital like the member, and the document has to spell it the same way.
TILVANE_JSON_RECORD(AudioPrefabs) {
  f("AudioManagerItemPrefab", r.AudioManagerItemPrefab);
}

}  // namespace tilvane::app
