// The support mail: the device's mail program opens on the build's support address with a body that
// carries the player's identifiers and progress below the text the caller gives. The body is escaped
// for an address (UTF-8 percent codes, spaces as "%20"), so a "+" the player wrote stays a "+".
// Only ids and progress are written: no key, token or other secret ever goes into the mail.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class IDeviceInfo;
class IServerSession;
class ISupportMailData;
struct BuildConfigs;

class LogicUtility {
 public:
  static constexpr const char* Missing = "-";

  LogicUtility() = default;
  LogicUtility(BuildConfigs& buildConfigs, IDeviceInfo& device, ISupportMailData& mailData,
               IServerSession* serverSession = nullptr)
      : _buildConfigs(&buildConfigs), _device(&device), _mailData(&mailData), _serverSession(serverSession) {}
  // The server session is optional: without it there is no session.
  void Inject(di::Injector& in);

  void GetGlobalUniqueId(std::function<void(std::string)> callback) const;
  std::string GetDeviceID() const;

  // Opens "mailto:<supportMail>?subject=SupportEmail&body=<body>" once the global unique id is known.
  void SendEmail(const std::string& defaultText) const;

  // The escaped body, by the build's edition.
  std::string GetSupportMailBody(const std::string& globalUniqueId, const std::string& userName,
                                 const std::string& userId, const std::string& teamName,
                                 const std::string& defaultText) const;

  // Form escaping (a space becomes "+", everything but letters, digits and "-_.!*()" a percent code of its
  // UTF-8 bytes), then every "+" becomes "%20".
  static std::string EscapeForAddress(std::string_view text);
  // The text after the body's fields: a divider and blank lines for the player to write in.
  static std::string ClosingText();

 private:
  BuildConfigs* _buildConfigs = nullptr;
  IDeviceInfo* _device = nullptr;
  ISupportMailData* _mailData = nullptr;
  IServerSession* _serverSession = nullptr;
};

}  // namespace tilvane::app
