// The inbox letters served from server storage, and the asset that holds their authored form.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Shown between startTime and expireTime (Unix seconds) on builds whose versionCode lies in the inclusive range.
struct RemoteLetterConfig {
  int id = 0;
  std::int64_t startTime = 0;
  std::int64_t expireTime = 0;
  int minVersionCode = 0;
  int maxVersionCode = 0;
  int minLevel = 0;
  int minTaskNumber = 0;
  ShopItem reward;
  std::string linkUrl;
  int imageIndex = 0;
  std::string title;
  std::string description;
  std::string footer;
  CustomLocalizedString localizedTitle;
  CustomLocalizedString localizedDescription;
  CustomLocalizedString localizedFooter;

  bool IsForVersion(int versionCode) const { return versionCode >= minVersionCode && versionCode <= maxVersionCode; }
  bool IsShownAt(std::int64_t nowUnixSeconds) const { return nowUnixSeconds >= startTime && nowUnixSeconds <= expireTime; }

  // The texts in the current language, falling back to the plain fields.
  std::string GetTitle(std::string_view locale) const { return localizedTitle.GetLocalizedString(title, locale); }
  std::string GetDescription(std::string_view locale) const {
    return localizedDescription.GetLocalizedString(description, locale);
  }
  std::string GetFooter(std::string_view locale) const { return localizedFooter.GetLocalizedString(footer, locale); }
};

TILVANE_JSON_RECORD(RemoteLetterConfig) {
  f("id", r.id);
  f("startTime", r.startTime);
  f("expireTime", r.expireTime);
  f("minVersionCode", r.minVersionCode);
  f("maxVersionCode", r.maxVersionCode);
  f("minLevel", r.minLevel);
  f("minTaskNumber", r.minTaskNumber);
  f("reward", r.reward);
  f("linkUrl", r.linkUrl);
  f("imageIndex", r.imageIndex);
  f("title", r.title);
  f("description", r.description);
  f("footer", r.footer);
  f("localizedTitle", r.localizedTitle);
  f("localizedDescription", r.localizedDescription);
  f("localizedFooter", r.localizedFooter);
}

struct RemoteLettersConfig {
  std::vector<RemoteLetterConfig> letters;
};

TILVANE_JSON_RECORD(RemoteLettersConfig) {
  f("letters", r.letters);
}

struct LetterConfigRemote {
  RemoteLettersConfig config;
};

TILVANE_JSON_RECORD(LetterConfigRemote) {
  f("config", r.config);
}

}  // namespace tilvane::app
