/*
 * Works through a queue of downloads with a single coroutine, RunLoop, which picks an item, tries
 * it through the adapter for its type and either removes it or lowers its standing. QueueDownload
 * and listeners can change the queue whenever the loop is suspended, so the loop keeps copies of
 * the key and type and looks entries up again. _isDownloading keeps a second loop from starting,
 * and items queued meanwhile are seen at the next pick.
 */
#include "server/RemoteContentDownloadManager.h"

#include <algorithm>
#include <exception>

#include "app/services/AsyncManager.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"
#include "server/BundleContentAdapter.h"
#include "server/HttpDownloadAdapter.h"

namespace tilvane::server {
namespace {

void LogListenerError(const std::exception& e) {
  app::LogHelper::WriteError(std::string("[RemoteContentDownloadManager]: Error on OnDownloaded invoke: ") + e.what());
}
void LogLoopError(const std::exception& e) {
  app::LogHelper::WriteError(std::string("[RemoteContentDownloadManager]: Exception in Download: ") + e.what());
}
// The highest effective priority; the first in queue order among equals.
std::size_t PickIndex(const std::vector<RemoteContentDownloadManager::QueueEntry>& queue) {
  std::size_t best = 0;
  // The strict comparison keeps the earlier entry on a tie. An entry of priority 100 reduced by 50
  // stands at 50 and loses to a fresh one of 60. The queue must not be empty.
  for (std::size_t i = 1; i < queue.size(); ++i)
    if (queue[i].priority - queue[i].reduction > queue[best].priority - queue[best].reduction) best = i;
  return best;
}

}  // namespace

void RemoteContentDownloadManager::Inject(di::Injector& in) {
  // The injector resolves the concrete adapter types, while the members are base pointers so that
  // the constructor can take other adapters.
  BundleContentAdapter* bundle = nullptr;
  HttpDownloadAdapter* http = nullptr;
  in(bundle)(http)(_asyncManager);
  _bundleContentAdapter = bundle;
  _httpDownloadAdapter = http;
}

// The pointer goes into the vector, so it must not be kept across a change of the queue or a
// co_await.
RemoteContentDownloadManager::QueueEntry* RemoteContentDownloadManager::Find(const std::string& key,
                                                                             RemoteContentType type) {
  for (QueueEntry& entry : _downloadQueue)
    if (entry.key == key && entry.type == type) return &entry;
  return nullptr;
}

// Gives the plain priority first and the reduction second; the effective priority is their
// difference.
std::optional<std::pair<int, int>> RemoteContentDownloadManager::QueueEntryOf(const std::string& key,
                                                                              RemoteContentType type) const {
  for (const QueueEntry& entry : _downloadQueue)
    if (entry.key == key && entry.type == type) return std::pair{entry.priority, entry.reduction};
  return std::nullopt;
}

void RemoteContentDownloadManager::QueueDownload(const std::string& key, RemoteContentType contentType, int priority,
                                                 bool startDownloading) {
  if (key.empty() || IsDownloaded(key, contentType)) return;
  if (_currentlyDownloadingKey == key && _currentlyDownloadingType == contentType) return;
  if (QueueEntry* entry = Find(key, contentType)) {
    // Only a higher priority changes a waiting entry. One of 100 reduced by 150 stands at -50:
    // asked for again at 120 it stands at 120, asked for at 100 it stays at -50.
    if (entry->priority < priority) {
      entry->priority = priority;
      entry->reduction = 0;
    }
  } else {
    _downloadQueue.push_back({key, contentType, priority, 0});
  }
  if (startDownloading) Download();
}

void RemoteContentDownloadManager::Download() {
  if (_isDownloading) return;
  RunLoop().Forget();
}

// None has no adapter; RunLoop counts a null adapter as a failed try.
RemoteContentAdapter* RemoteContentDownloadManager::GetAdapter(RemoteContentType type) const {
  if (type == RemoteContentType::Http) return _httpDownloadAdapter;
  if (type == RemoteContentType::Bundle) return _bundleContentAdapter;
  return nullptr;
}

async::Task<> RemoteContentDownloadManager::RunLoop() {
  _isDownloading = true;
  int failures = 0;
  try {
    while (!_downloadQueue.empty()) {
      const std::size_t picked = PickIndex(_downloadQueue);
      // Copied because the queue may grow or be reordered by others while a download is awaited,
      // which would invalidate an index or reference.
      const std::string key = _downloadQueue[picked].key;
      const RemoteContentType type = _downloadQueue[picked].type;
      _currentlyDownloadingKey = key;
      _currentlyDownloadingType = type;
      bool succeeded = false;
      for (int attempt = 0; attempt < NumberOfTriesBeforePriorityReduction; ++attempt) {
        RemoteContentAdapter* adapter = GetAdapter(type);
        bool ok = false;
        if (adapter) {
          RemoteContentProgressCallback store = [this](const RemoteContentDownloadProgress& p) {
            _currentDownloadProgress = p;
          };
          std::vector<std::string> keys;  // not a braced list: GCC 12 cannot keep its array in a coroutine frame
          keys.push_back(key);
          ok = co_await adapter->Download(std::move(keys), std::move(store));
        }
        if (ok) {
          // Recorded before the listeners run, so IsDownloaded is already true for them and a
          // request for the same item from a listener does nothing.
          _downloadedContentKeys.insert({key, type});
          try {
            OnDownloaded.Invoke(key, type);
          } catch (const std::exception& e) {
            LogListenerError(e);
          }
          std::erase_if(_downloadQueue, [&](const QueueEntry& e) { return e.key == key && e.type == type; });
          // Comes after the item is recorded and removed, so a cancellation here does not queue
          // finished work again. The exception leaves through the outer catch.
          _asyncManager->ThrowIfCanceled();
          succeeded = true;
          break;
        }
        // Also waits after the last try, so an item that fails all four holds the loop for at
        // least 16 seconds.
        co_await _asyncManager->Delay(RetryDelayMilliseconds);
      }
      // Below here every try has failed. Over successive failed rounds an item of priority 100
      // drops to 50, 0, -50 and -100, then stays there.
      if (succeeded) continue;
      // Entries may have moved while the attempts ran: find the item again.
      if (QueueEntry* entry = Find(key, type); entry && entry->reduction < MaxPriorityReduction)
        entry->reduction += PriorityReductionStep;
      // Counts failed items over the whole run of the loop, and a success in between does not set
      // it back. The count reaches 4 with the fourth failure, so the fifth is the first to wait.
      if (failures >= NumberOfFailuresBeforeFailureDelay) {
        co_await _asyncManager->Delay(FailureDelayMilliseconds);
      } else {
        ++failures;
      }
    }
    _currentlyDownloadingKey.reset();
  } catch (const std::exception& e) {
    LogLoopError(e);
  }
  // Reached after an exception too; otherwise the flag would stay set and Download could not start
  // a new loop for what is still queued.
  _isDownloading = false;
}

RemoteContentDownloadProgress RemoteContentDownloadManager::GetDownloadProgress(const std::vector<std::string>& keys,
                                                                               RemoteContentType type) const {
  RemoteContentDownloadProgress progress;
  progress.TotalItems = static_cast<std::int32_t>(keys.size());
  for (const std::string& key : keys) {
    // With three keys of which one is downloaded, the report says 1 of 3; a key listed twice
    // counts twice in both numbers.
    if (IsDownloaded(key, type)) ++progress.CurrentItem;
    if (_currentlyDownloadingKey == key) {
      progress.DownloadedBytes = _currentDownloadProgress.DownloadedBytes;
      progress.DownloadTotalBytes = _currentDownloadProgress.DownloadTotalBytes;
    }
  }
  return progress;
}

}  // namespace tilvane::server
