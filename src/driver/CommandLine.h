// The game's command-line options.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/ServerAddress.h"

namespace tilvane::driver {

struct Options {
  bool headless = false;
  std::optional<long> frames;        // run this many frames, then quit
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> script;  // "-" for standard input
  std::optional<std::string> screenshot;
  std::optional<std::pair<int, int>> screen;  // a headless screen's width and height in pixels
  int fps = 60;
  std::optional<backend::ServerAddress> server;  // the wire backend; none: the embedded one
  std::optional<std::string> board;  // a level's resource path: play its board alone
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line was understood
  bool Ok() const { return error.empty(); }
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage(const std::string& program);

}  // namespace tilvane::driver
