// The two ways remote content arrives, behind one contract: asset bundles fetched by catalogue key or label,
// and single files fetched by URL. One downloadable item is the pair (key, type); the same text with another
// type is another item.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"

namespace tilvane::server {

enum class RemoteContentType : std::int32_t { None = 0, Bundle = 1, Http = 2 };

struct RemoteContentDownloadProgress {
  std::int32_t CurrentItem = 0;  // items finished (in a per-item report always 0)
  std::int32_t TotalItems = 0;   // items asked about (in a per-item report always 1)
  std::int64_t DownloadedBytes = 0;
  std::int64_t DownloadTotalBytes = 0;

  RemoteContentDownloadProgress() = default;
  RemoteContentDownloadProgress(std::int32_t currentItem, std::int32_t totalItems, std::int64_t downloadedBytes,
                                std::int64_t downloadTotalBytes)
      : CurrentItem(currentItem), TotalItems(totalItems), DownloadedBytes(downloadedBytes),
        DownloadTotalBytes(downloadTotalBytes) {}
  // A per-item report.
  RemoteContentDownloadProgress(std::int64_t downloadedBytes, std::int64_t downloadTotalBytes)
      : CurrentItem(0), TotalItems(1), DownloadedBytes(downloadedBytes), DownloadTotalBytes(downloadTotalBytes) {}
  static RemoteContentDownloadProgress Empty() { return {}; }

  bool operator==(const RemoteContentDownloadProgress&) const = default;
};

using RemoteContentProgressCallback = std::function<void(const RemoteContentDownloadProgress&)>;

class RemoteContentAdapter {
 public:
  virtual ~RemoteContentAdapter() = default;

  virtual async::Task<bool> Initialize() = 0;
  // No value when the check itself failed.
  virtual async::Task<std::optional<bool>> CheckForCatalogUpdates() = 0;
  virtual async::Task<bool> UpdateCatalogs() = 0;
  virtual async::Task<std::optional<std::int64_t>> GetDownloadSize(std::vector<std::string> keys) = 0;
  // True when every key is present afterwards.
  virtual async::Task<bool> Download(std::vector<std::string> keys, RemoteContentProgressCallback progress) = 0;
};

}  // namespace tilvane::server
