// The error popups that the server layer (and anything else below the UI kit) opens, by their message content
// key ("NoInternetConnectionError", "invalidCredential", ...). The kit's UIMessageManager opens them.
#pragma once
#include <string>

namespace tilvane::server {

class IErrorMessages {
 public:
  static constexpr const char* NetworkError = "NoInternetConnectionError";

  virtual ~IErrorMessages() = default;
  virtual void ShowErrorMessage(const std::string& contentKey) = 0;
  void ShowNetworkError() { ShowErrorMessage(NetworkError); }
};

}  // namespace tilvane::server
