/*
 * Builds the support mail as a mailto address and opens it. SendEmail reads the session and the
 * team at once, then waits for the global unique id before the body is put together.
 * GetSupportMailBody picks the fields by edition, adds ClosingText and escapes the whole text in
 * one pass, so its result must not be escaped again.
 */
#include "app/services/LogicUtility.h"

#include <string>

#include "app/config/BuildConfigs.h"
#include "app/services/DeviceIdHelper.h"
#include "app/services/IDeviceInfo.h"
#include "app/services/IServerSession.h"
#include "app/services/ISupportMailData.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"

namespace tilvane::app {
namespace {

constexpr const char* Divider = "-------------------------------- \n";

// Tests plain ASCII ranges, so the result does not depend on the locale, and the bytes of a
// multi-byte UTF-8 character are all escaped.
bool IsSafe(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case '-': case '_': case '.': case '!': case '*': case '(': case ')': return true;
    default: return false;
  }
}

}  // namespace

void LogicUtility::Inject(di::Injector& in) {
  in(_buildConfigs)(_device)(_mailData);
  in.Optional(_serverSession);
}

void LogicUtility::GetGlobalUniqueId(std::function<void(std::string)> callback) const {
  DeviceIdHelper::GetGlobalUniqueId(*_device, std::move(callback));
}

std::string LogicUtility::GetDeviceID() const { return _device->DeviceUniqueIdentifier(); }

void LogicUtility::SendEmail(const std::string& defaultText) const {
  const bool hasSession = _serverSession != nullptr && _serverSession->HasSession();
  const std::string userName = hasSession ? _serverSession->UserName() : Missing;
  const std::string userId = hasSession ? _serverSession->UserId() : Missing;
  std::string teamName = _mailData->TeamName();
  // The dash holds the line's place, as the domestic mail has no labels to tell its lines apart.
  if (teamName.empty()) teamName = Missing;
  const std::string address = _buildConfigs->supportMail;
  // The strings are captured by value but this is a bare pointer, so the object must still exist
  // when the id arrives.
  GetGlobalUniqueId([this, address, userName, userId, teamName, defaultText](std::string globalId) {
    const std::string body = GetSupportMailBody(globalId, userName, userId, teamName, defaultText);
    device::Application::OpenURL("mailto:" + address + "?subject=SupportEmail&body=" + body);
  });
}

std::string LogicUtility::GetSupportMailBody(const std::string& globalUniqueId, const std::string& userName,
                                             const std::string& userId, const std::string& teamName,
                                             const std::string& defaultText) const {
  const SupportMailFacts facts = _mailData->Facts();
  const std::string version = device::Application::Version();
  std::string body = Divider + defaultText;
  if (_buildConfigs->isForeign) {
    body += "\nID: " + userId;
    body += "\nGame Version: " + version;
    body += "\nDevice: " + _device->DeviceModel();
    body += "\nOS: " + _device->OperatingSystem();
    body += "\nLevel: " + std::to_string(facts.currentLevel);
    body += "\nStars: " + std::to_string(facts.stars);
    body += "\nCoins: " + std::to_string(facts.coins);
  } else {
    body += "\nGame Version: " + version;
    // Without labels, the order of the values is what tells a reader which line is which; a value
    // inserted in the middle shifts those after it.
    for (const std::string& line :
         {_device->OperatingSystem(), _device->DeviceModel(), facts.playerName, globalUniqueId, userName, userId,
          teamName, std::to_string(facts.currentLevel), std::to_string(facts.lastDoneTask),
          std::to_string(facts.coins), std::to_string(facts.stars), std::string(ToString(_buildConfigs->market)),
          std::to_string(facts.purchaseAmount), std::to_string(facts.purchaseCount), facts.lastPurchasedPackage}) {
      body += "\n" + line;
    }
  }
  body += ClosingText();
  return EscapeForAddress(body);
}

std::string LogicUtility::ClosingText() {
  std::string text = "\n";
  text += Divider;
  for (int i = 0; i < 15; ++i) text += " \n";
  text += "How can we help you?\n";
  return text;
}

std::string LogicUtility::EscapeForAddress(std::string_view text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string escaped;
  // The worst case is three characters for one byte, so the string never has to grow in the loop.
  escaped.reserve(text.size() * 3);
  for (const char ch : text) {
    // Unsigned, because a negative char would give an index outside Hex. "é" is the bytes C3 A9
    // and becomes "%C3%A9"; a line feed becomes "%0A".
    const auto c = static_cast<unsigned char>(ch);
    if (c == ' ') {
      escaped += "%20";  // form escaping gives "+", which the mail program would show as a plus
    } else if (IsSafe(c)) {
      escaped += ch;
    } else {
      escaped += '%';
      escaped += Hex[c >> 4];
      escaped += Hex[c & 0xF];
    }
  }
  return escaped;
}

}  // namespace tilvane::app
