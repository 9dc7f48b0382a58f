// A per-process folder under the system's temporary directory for a fuzz target's files. libFuzzer ends the
// process with exit(), never unwinding the target's statics, so the folder is removed by an exit handler.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace tilvane::fuzz {

inline std::filesystem::path ScratchFolder(const std::string& prefix) {
  static std::filesystem::path folder;
  folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return folder;
}

}  // namespace tilvane::fuzz
