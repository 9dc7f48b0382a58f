// The advert offer popups' templates, registered under their paths unless something is registered there.
#pragma once
#include <string>

namespace tilvane::meta {

void RegisterAdOfferPopupTemplates(const std::string& freeLifePath, const std::string& rainbowPath);

}  // namespace tilvane::meta
