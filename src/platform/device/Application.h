// The running application: its data folder, identity, quitting, links and restart.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::device {

class Application {
 public:
  // Stored at start-up by the game's main, for Restart.
  static void SetCommandLine(int argc, const char* const* argv);
  static std::vector<std::string> CommandLine();

  // The persistent-data folder: the one set here (from --data-dir), else $XDG_DATA_HOME/tilvane, else
  // ~/.local/share/tilvane. Created when asked for; a folder that cannot be created is logged.
  static void SetDataPath(std::filesystem::path path);
  static std::filesystem::path PersistentDataPath();

  static std::string Platform() { return "Linux"; }
  static std::string Version() { return "1.0.0"; }
  static int BuildNumber() { return 1; }

  // Headless runs (the default, and every test) never start other programs.
  static void SetHeadless(bool headless);
  static bool IsHeadless();

  // Asks the main loop to stop. The quitting handlers run once, on the first call, in the order they were
  // added; one that throws is logged and the others still run.
  static void Quit();
  static bool IsQuitRequested();
  static void OnQuitting(std::function<void()> handler);

  // Opens an http, https or mailto link in the desktop's handler (xdg-open, started without a shell);
  // anything else is logged and refused. Headless runs only record the link. Returns whether it was
  // accepted (and, in a window, handed to xdg-open).
  static bool OpenURL(std::string_view url);
  static std::vector<std::string> OpenedURLs();

  // Runs the quitting handlers, then replaces the process with a new run of the same program and
  // arguments. Returns only when that fails (logged, and a quit is requested instead) or when a test's
  // exec hook is installed: then the result is what the hook said.
  static bool Restart();
  // Replaces the process image; returns 0 when the replacement was made, else an errno value.
  using ExecHook = std::function<int(const std::string& program, const std::vector<std::string>& args)>;
  static ExecHook SetExecHook(ExecHook hook);

  // Back to the state of a fresh process, for tests.
  static void Reset();
};

}  // namespace tilvane::device
