/*
 * Reads the arguments once, from left to right, into an Options, and stops at the first error with
 * the options read so far still in the result. An option that needs a value takes the next
 * argument through one shared lambda, which moves the loop's index on. A repeated option
 * overwrites its earlier value. --help is only recorded, so a mistake after it is still reported.
 */
#include "driver/CommandLine.h"

#include <charconv>
#include <stdexcept>

#include "driver/BoardScene.h"

namespace tilvane::driver {
namespace {

// The whole text must be the number: "12x" stops short of the end, and empty text or a value too
// big for T sets an error code. from_chars also takes no leading space or plus sign.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument as it stands, even one that starts with a dash, which is how "-"
    // gets through as the script name. On failure the error is already set, so callers just return
    // the result.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = "option " + arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--frames") {
      long n = 0;
      if (!value(v)) return result;
      // The comma expression sets the error and then returns the whole result; the other checks
      // below use the same form. Zero frames is accepted.
      if (!ParseNumber(v, n) || n < 0) return result.error = "--frames needs a whole number of frames, not \"" + v + "\"", result;
      o.frames = n;
    } else if (arg == "--data-dir") {
      if (!value(v)) return result;
      if (v.empty()) return result.error = "--data-dir needs a folder", result;
      o.dataDir = v;
    } else if (arg == "--seed") {
      std::uint64_t n = 0;
      if (!value(v)) return result;
      // The target is unsigned, so "-1" is refused while the full 64-bit range is accepted.
      if (!ParseNumber(v, n)) return result.error = "--seed needs a whole number, not \"" + v + "\"", result;
      o.seed = n;
    } else if (arg == "--script") {
      if (!value(v)) return result;
      o.script = v;
    } else if (arg == "--screenshot") {
      if (!value(v)) return result;
      o.screenshot = v;
    } else if (arg == "--screen") {
      if (!value(v)) return result;
      const auto x = v.find('x');
      int w = 0;
      int h = 0;
      // Splits at the first x: "720x1280" gives 720 and 1280, while "720x1280x2" fails because
      // "1280x2" is not a whole number. The test for a missing x has to come first, since the
      // substr calls rely on its position.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 8192 || h > 8192)
        return result.error = "--screen needs WIDTHxHEIGHT in pixels, each from 64 to 8192, not \"" + v + "\"", result;
      o.screen = std::pair{w, h};
    } else if (arg == "--server") {
      if (!value(v)) return result;
      try {
        // Parse reports a malformed address by throwing; it is turned into an error text here, so
        // the caller handles it like any other bad option.
        o.server = backend::ServerAddress::Parse(v);
      } catch (const std::invalid_argument& e) {
        return result.error = std::string("--server: ") + e.what(), result;
      }
    } else if (arg == "--board") {
      // The level is optional: without one the board of the 9x9 level opens.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.board = args[++i];
      else o.board = BoardScene::DefaultLevel;
    } else if (arg == "--fps") {
      int n = 0;
      if (!value(v)) return result;
      if (!ParseNumber(v, n) || n < 1 || n > 1000) return result.error = "--fps needs a number from 1 to 1000, not \"" + v + "\"", result;
      o.fps = n;
    } else {
      result.error = "unknown option \"" + arg + "\"";
      return result;
    }
  }
  return result;
}

// The text is kept by hand: a new branch in ParseCommandLine needs a line here, and the 60 frames
// per second repeats the default in Options.
std::string Usage(const std::string& program) {
  return "Usage: " + program +
         " [options]\n"
         "  --headless          run without a window (also when no display is there)\n"
         "  --frames N          run N frames, then quit\n"
         "  --data-dir DIR      keep saved data in DIR (default: $XDG_DATA_HOME/tilvane)\n"
         "  --seed N            seed the random generator\n"
         "  --script FILE       drive the game by JSON-lines commands from FILE ('-' for standard input)\n"
         "  --screenshot FILE   write the last frame as a PNG when the game ends\n"
         "  --screen WxH        a headless screen of W by H pixels (default 720x1280)\n"
         "  --fps N             frames per second (default 60)\n"
         "  --server URL        use the backend at URL (http://host:port or https://host) instead of the embedded one\n"
         "  --board [LEVEL]     play one level's board alone (a level resource path such as\n"
         "                      CoreGame\\Levels\\Default\\Level3; default: the 9x9 level)\n"
         "  --help              show this text\n";
}

}  // namespace tilvane::driver
