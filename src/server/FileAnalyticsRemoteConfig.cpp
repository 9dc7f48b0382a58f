#include "server/FileAnalyticsRemoteConfig.h"

#include <fstream>
#include <sstream>

#include "platform/device/Application.h"

namespace tilvane::server {

std::string FileAnalyticsRemoteConfig::GetRemoteConfigsContentAsJson() const {
  if (!_text) {
    // Even an absent file fills _text, with an empty string, so later calls do not look at the
    // disk again until this object is replaced.
    std::ifstream in(device::Application::PersistentDataPath() / FileName, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    _text = text.str();
  }
  return *_text;
}

}  // namespace tilvane::server
