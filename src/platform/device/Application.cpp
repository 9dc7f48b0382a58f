/*
 * Keeps the process-wide application state in one mutex-guarded object and serves the static calls
 * from it. Methods copy what they need under the lock and release it before running handlers,
 * touching the file system or starting programs, so a callback may call back into the class. Quit
 * and Restart share one run of the quitting handlers, which a flag limits to a single pass until
 * Reset. OpenURL checks the link, records it and, outside headless mode, looks up the opener on
 * PATH and starts it through a double fork.
 */
#include "platform/device/Application.h"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

#include "platform/core/Log.h"

namespace tilvane::device {
namespace {

// The kernel's link to the running executable, so a restart depends neither on how argv[0] was
// written nor on the current folder.
constexpr const char* kSelf = "/proc/self/exe";

// The argument pointers lead into `args`, which must stay alive and unchanged until execv. A
// successful execv never returns, so reaching the return means failure and errno holds the cause.
int ExecSelf(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // Exec discards the stdio buffers with the old process image, so pending output is written
  // first.
  std::fflush(nullptr);
  execv(program.c_str(), argv.data());
  return errno;
}

// The mutex guards every other field. It isn't recursive: code holding it must not call an
// Application method or a handler. Reset repeats these defaults by hand, so a new field needs a
// line there too.
struct State {
  std::mutex mutex;
  std::vector<std::string> commandLine;
  std::filesystem::path dataPath;
  bool headless = true;
  bool quitRequested = false;
  bool quittingRan = false;
  std::vector<std::function<void()>> quittingHandlers;
  std::vector<std::string> openedUrls;
  Application::ExecHook execHook = ExecSelf;
};

State& Shared() {
  static State state;
  return state;
}

// The flag is set and the list copied in one locked step, so two threads can't both run the
// handlers. The second caller returns at once, even while the first is still inside a handler.
void RunQuittingHandlers() {
  std::vector<std::function<void()>> handlers;
  {
    auto& s = Shared();
    std::lock_guard lock(s.mutex);
    if (s.quittingRan) return;
    s.quittingRan = true;
    handlers = s.quittingHandlers;
  }
  for (auto& handler : handlers) {
    try {
      handler();
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[Application]: A quitting handler failed: ") + e.what());
    } catch (...) {
      core::Log::Error("[Application]: A quitting handler failed");
    }
  }
}

// An unset variable and an empty one give the same result, so callers test only for empty.
std::string Getenv(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path HomeFolder() {
  std::string home = Getenv("HOME");
  if (!home.empty()) return home;
  // The strings in `entry` point into this buffer; the returned path copies the folder before the
  // buffer is freed.
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return std::filesystem::temp_directory_path();
}

// Links as they are shown in the log: short, and with control characters made visible.
std::string Printable(std::string_view url) {
  std::string out;
  // At most 200 bytes are shown: a 250-byte link gives its first 200 bytes and then "...".
  for (char c : url.substr(0, 200)) out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
  if (url.size() > 200) out += "...";
  return out;
}

// The reason a link is refused, or empty when it may be opened.
std::string Refusal(std::string_view url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "it holds control characters";
  const std::size_t colon = url.find(':');
  std::string scheme(url.substr(0, colon == std::string_view::npos ? 0 : colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string_view rest = colon == std::string_view::npos ? std::string_view() : url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") {
    if (rest.size() < 3 || rest.substr(0, 2) != "//") return "it has no host";
    return {};
  }
  if (scheme == "mailto") return rest.empty() ? "it has no address" : std::string();
  return "only http, https and mailto links are opened";
}

std::string FindProgram(const std::string& name) {
  std::string path = Getenv("PATH");
  if (path.empty()) path = "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  while (start <= path.size()) {
    // The last entry has no colon, so `end` becomes the size and the next `start` passes it. For
    // "/a:/b" (size 5) the ends are 2 and 5, and the loop stops at start 6.
    const std::size_t end = std::min(path.find(':', start), path.size());
    const std::string folder = path.substr(start, end - start);
    // An empty PATH entry traditionally means the current folder; it is skipped.
    if (!folder.empty()) {
      const std::string candidate = folder + "/" + name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return {};
}

// Starts `program url` detached: the intermediate child exits at once, so the opener is adopted by init
// and never left as a zombie. The link is one argument; no shell ever sees it.
bool Launch(const std::string& program, const std::string& url) {
  // Built before the fork, because allocating memory in the child isn't async-signal-safe.
  std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // Only async-signal-safe calls between fork and exec.
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execv(program.c_str(), argv.data());
      // Reached only when execv fails. The caller doesn't see this status: Launch reports whether
      // the second fork worked.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void Application::SetCommandLine(int argc, const char* const* argv) {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  s.commandLine.clear();
  // A null `argv` leaves the stored line empty, which Restart refuses.
  for (int i = 0; i < argc && argv && argv[i]; ++i) s.commandLine.emplace_back(argv[i]);
}

std::vector<std::string> Application::CommandLine() {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.commandLine;
}

void Application::SetDataPath(std::filesystem::path path) {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  s.dataPath = std::move(path);
}

std::filesystem::path Application::PersistentDataPath() {
  std::filesystem::path path;
  {
    auto& s = Shared();
    std::lock_guard lock(s.mutex);
    path = s.dataPath;
  }
  if (path.empty()) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const std::filesystem::path xdg = Getenv("XDG_DATA_HOME");
    // An unset variable gives an empty path, which isn't absolute, so the home folder is used.
    // "tilvane" is added only here; a folder given to SetDataPath is used as it is.
    path = (xdg.is_absolute() ? xdg : HomeFolder() / ".local" / "share") / "tilvane";
  }
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) core::Log::Error("[Application]: Cannot create the data folder " + path.string() + ": " + ec.message());
  return path;
}

void Application::SetHeadless(bool headless) {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  s.headless = headless;
}

bool Application::IsHeadless() {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.headless;
}

void Application::Quit() {
  {
    auto& s = Shared();
    std::lock_guard lock(s.mutex);
    // Set before the handlers run, so they already see IsQuitRequested as true.
    s.quitRequested = true;
  }
  RunQuittingHandlers();
}

bool Application::IsQuitRequested() {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.quitRequested;
}

// A handler added once the quitting run has begun isn't called: that run works on its own copy.
void Application::OnQuitting(std::function<void()> handler) {
  if (!handler) return;
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  s.quittingHandlers.push_back(std::move(handler));
}

bool Application::OpenURL(std::string_view url) {
  const std::string refusal = Refusal(url);
  if (!refusal.empty()) {
    core::Log::Warning("[Application]: Refused to open \"" + Printable(url) + "\": " + refusal);
    return false;
  }
  bool headless = true;
  {
    auto& s = Shared();
    std::lock_guard lock(s.mutex);
    // Recorded before the opener is looked up, so OpenedURLs also lists accepted links that then
    // failed to start.
    s.openedUrls.emplace_back(url);
    headless = s.headless;
  }
  if (headless) return true;
  const std::string opener = FindProgram("xdg-open");
  if (opener.empty()) {
    core::Log::Warning("[Application]: Cannot open \"" + Printable(url) + "\": xdg-open is not installed");
    return false;
  }
  if (!Launch(opener, std::string(url))) {
    core::Log::Warning("[Application]: Cannot open \"" + Printable(url) + "\": xdg-open could not be started");
    return false;
  }
  return true;
}

std::vector<std::string> Application::OpenedURLs() {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  return s.openedUrls;
}

bool Application::Restart() {
  std::vector<std::string> args;
  ExecHook exec;
  {
    auto& s = Shared();
    std::lock_guard lock(s.mutex);
    args = s.commandLine;
    exec = s.execHook;
  }
  // Checked before the handlers run, since their effects can't be taken back.
  if (args.empty()) {
    core::Log::Error("[Application]: Cannot restart: the command line was never stored (SetCommandLine)");
    return false;
  }
  RunQuittingHandlers();
  const int error = exec(kSelf, args);
  if (error == 0) return true;
  // The quitting handlers have run, so the game cannot go on as it was: end it cleanly instead.
  core::Log::Error(std::string("[Application]: Restart failed (") + std::strerror(error) + "); quitting instead");
  // The handlers don't run again here; this only raises the quit flag for the main loop.
  Quit();
  return false;
}

Application::ExecHook Application::SetExecHook(ExecHook hook) {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  ExecHook previous = std::move(s.execHook);
  // An empty hook brings back ExecSelf, so Restart always has something to call.
  s.execHook = hook ? std::move(hook) : ExecHook(ExecSelf);
  return previous;
}

void Application::Reset() {
  auto& s = Shared();
  std::lock_guard lock(s.mutex);
  s.commandLine.clear();
  s.dataPath.clear();
  s.headless = true;
  s.quitRequested = false;
  s.quittingRan = false;
  s.quittingHandlers.clear();
  s.openedUrls.clear();
  s.execHook = ExecSelf;
}

}  // namespace tilvane::device
