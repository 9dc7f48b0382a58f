// A fresh folder under the system's temporary directory, removed with its contents when it goes.
#pragma once
#include <filesystem>
#include <string>

namespace tilvane::testing {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "tilvane-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace tilvane::testing
