// The download queue of remote content: one item (key and content type) at a time across both adapters,
// highest effective priority (priority less its reduction) first, ties in queue order.
//
// A pick gets four tries 4 s apart; when all fail, the item loses 50 of effective priority (down to 200
// below its own) and stays queued: failing content is retried for ever. The first four failed items of a
// run of the loop go on at once, every later one waits 30 s. Queueing an item again at a higher priority
// resets its reduction; at the same or a lower priority nothing changes. Items downloaded in this run are
// remembered (not across runs). A throwing OnDownloaded listener is logged and the loop goes on; the
// async service's cancellation ends the loop, leaving the item queued. Main thread only.
#pragma once
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "server/RemoteContentAdapter.h"

namespace tilvane::app {
class AsyncManager;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class BundleContentAdapter;
class HttpDownloadAdapter;

class RemoteContentDownloadManager {
 public:
  static constexpr int NumberOfTriesBeforePriorityReduction = 4;
  static constexpr int PriorityReductionStep = 50;
  static constexpr int MaxPriorityReduction = 200;
  static constexpr int RetryDelayMilliseconds = 4000;
  static constexpr int NumberOfFailuresBeforeFailureDelay = 4;
  static constexpr int FailureDelayMilliseconds = 30000;

  struct QueueEntry {
    std::string key;
    RemoteContentType type = RemoteContentType::None;
    int priority = 0;
    int reduction = 0;
  };

  RemoteContentDownloadManager() = default;
  // Made directly (tests); everything must outlive the manager. Either adapter may be null.
  RemoteContentDownloadManager(RemoteContentAdapter* bundleContentAdapter, RemoteContentAdapter* httpDownloadAdapter,
                               app::AsyncManager& asyncManager)
      : _bundleContentAdapter(bundleContentAdapter), _httpDownloadAdapter(httpDownloadAdapter), _asyncManager(&asyncManager) {}
  void Inject(di::Injector& in);

  void QueueDownload(const std::string& key, RemoteContentType contentType, int priority, bool startDownloading);
  // Starts the loop unless it runs already.
  void Download();
  RemoteContentAdapter* GetAdapter(RemoteContentType type) const;
  bool IsDownloaded(const std::string& key, RemoteContentType type) const {
    return _downloadedContentKeys.contains({key, type});
  }
  // The key's content was deleted: the next request downloads it again.
  void Forget(const std::string& key, RemoteContentType type) { _downloadedContentKeys.erase({key, type}); }
  RemoteContentDownloadProgress GetDownloadProgress(const std::vector<std::string>& keys, RemoteContentType type) const;
  bool IsDownloading() const { return _isDownloading; }
  // The queue in insertion order, for tests and the debug panel.
  const std::vector<QueueEntry>& Queue() const { return _downloadQueue; }
  std::optional<std::pair<int, int>> QueueEntryOf(const std::string& key, RemoteContentType type) const;

  core::Event<const std::string&, RemoteContentType> OnDownloaded;

 private:
  async::Task<> RunLoop();
  QueueEntry* Find(const std::string& key, RemoteContentType type);

  RemoteContentAdapter* _bundleContentAdapter = nullptr;
  RemoteContentAdapter* _httpDownloadAdapter = nullptr;
  app::AsyncManager* _asyncManager = nullptr;
  std::set<std::pair<std::string, RemoteContentType>> _downloadedContentKeys;
  std::vector<QueueEntry> _downloadQueue;
  std::optional<std::string> _currentlyDownloadingKey;
  RemoteContentType _currentlyDownloadingType = RemoteContentType::None;
  RemoteContentDownloadProgress _currentDownloadProgress;
  bool _isDownloading = false;
};

}  // namespace tilvane::server
