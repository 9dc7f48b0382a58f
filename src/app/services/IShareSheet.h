// The device's share sheet: it shows a subject, a text and a link, and tells how the player left it and
// which application was chosen. The recorded stand-in below keeps every request for tests and headless runs.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tilvane::app {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

class IShareSheet {
 public:
  using Callback = std::function<void(ShareResult result, const std::string& chosenApplication)>;
  virtual ~IShareSheet() = default;
  virtual void Share(const std::string& subject, const std::string& text, const std::string& url,
                     Callback onFinished) = 0;
};

class RecordedShareSheet final : public IShareSheet {
 public:
  struct Request {
    std::string subject;
    std::string text;
    std::string url;
  };

  // What every request is answered with.
  ShareResult result = ShareResult::Shared;
  std::string chosenApplication = "Clipboard";

  void Share(const std::string& subject, const std::string& text, const std::string& url,
             Callback onFinished) override {
    _requests.push_back({subject, text, url});
    if (onFinished) onFinished(result, chosenApplication);
  }

  [[nodiscard]] const std::vector<Request>& Requests() const { return _requests; }

 private:
  std::vector<Request> _requests;
};

}  // namespace tilvane::app
