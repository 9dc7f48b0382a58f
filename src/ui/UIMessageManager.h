// The catalogue of message popups. Each message is an entry of assets/config/ui/MessageCatalogue (a
// title and a text); showing one opens a small popup with a close button. The entries shown in this run
// are kept in order, for the scripted driver's state and for tests.
#pragma once
#include <string>
#include <vector>

namespace tilvane::ui {

class UIMessageManager {
 public:
  static constexpr const char* CatalogueAsset = "config/ui/MessageCatalogue";

  virtual ~UIMessageManager() = default;

  void ShowNetworkError() { ShowErrorPopup("NoInternetConnectionError"); }
  void ShowAuthenticationWrongPassword() { ShowErrorPopup("invalidCredential"); }
  void ShowAuthenticationWrongEmailFormat() { ShowErrorPopup("emailFormat"); }
  void ShowAuthenticationShortPassword() { ShowErrorPopup("passwordLength"); }
  void ShowAuthenticationFillAllFields() { ShowErrorPopup("fillAllFields"); }

  // Opens the popup of a catalogue entry; an entry missing from the catalogue shows its key (logged).
  virtual void ShowErrorPopup(const std::string& entry);

  const std::vector<std::string>& ShownMessages() const { return _shown; }

 private:
  std::vector<std::string> _shown;
};

}  // namespace tilvane::ui
