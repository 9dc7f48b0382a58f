// The device's share sheet: it shows a subject, a text and a link, and tells how the player left it and
// which application was chosen. The recorded stand-in below keeps every request for tests and headless runs.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tilvane::app {

enum class ShareResult { Unknown = 0, Shared = 1, NotShared = 2 };

// One application a share may go to alone: its package name and, when given, its activity class.
struct ShareTarget {
  std::string packageName;
  std::string className;
};

class IShareSheet {
 public:
  using Callback = std::function<void(ShareResult result, const std::string& chosenApplication)>;
  virtual ~IShareSheet() = default;
  virtual void Share(const std::string& subject, const std::string& text, const std::string& url,
                     Callback onFinished) = 0;
  // A share to the one application; a sheet that cannot restrict a share opens it whole.
  virtual void ShareToApp(const std::string& subject, const std::string& text, const std::string& url,
                          const ShareTarget& target, Callback onFinished) {
    (void)target;
    Share(subject, text, url, std::move(onFinished));
  }
};

class RecordedShareSheet final : public IShareSheet {
 public:
  struct Request {
    std::string subject;
    std::string text;
    std::string url;
    ShareTarget target;  // empty for the whole sheet
  };

  // What every request is answered with.
  ShareResult result = ShareResult::Shared;
  std::string chosenApplication = "Clipboard";

  void Share(const std::string& subject, const std::string& text, const std::string& url,
             Callback onFinished) override {
    _requests.push_back({subject, text, url, {}});
    if (onFinished) onFinished(result, chosenApplication);
  }
  void ShareToApp(const std::string& subject, const std::string& text, const std::string& url,
                  const ShareTarget& target, Callback onFinished) override {
    _requests.push_back({subject, text, url, target});
    if (onFinished) onFinished(result, target.packageName);
  }

  [[nodiscard]] const std::vector<Request>& Requests() const { return _requests; }

 private:
  std::vector<Request> _requests;
};

}  // namespace tilvane::app
