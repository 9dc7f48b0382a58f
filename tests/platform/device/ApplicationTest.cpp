/*
 * Checks Application's process-wide behaviour: which data folder is chosen, what quitting runs,
 * which links are accepted and how a restart re-executes the program. The state is static, so the
 * fixture resets it before and after each test, and a test then stores only what it needs. Outside
 * effects are caught on the way: the exec goes to a hook, and a windowed link goes to a script put
 * first on PATH.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "support/TempDir.h"

namespace tilvane::device {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
 public:
  // The old value is copied before the change, because setenv or unsetenv may invalidate the
  // pointer from getenv. A null value removes the variable for the scope.
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // A variable that did not exist before has no old value and is removed again, rather than left
  // behind as an empty one.
  ~ScopedEnv() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::Reset(); }
  void TearDown() override { Application::Reset(); }
  testing::TempDir dir{"tilvane-app"};
};

TEST_F(ApplicationTest, DataFolderComesFromTheCommandLineThenXdgThenHome) {
  const fs::path home = dir.Path() / "home";
  ScopedEnv homeEnv("HOME", home.c_str());
  {
    ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").c_str());
    EXPECT_EQ(Application::PersistentDataPath(), dir.Path() / "xdg" / "tilvane");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "xdg" / "tilvane"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(Application::PersistentDataPath(), home / ".local" / "share" / "tilvane");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(Application::PersistentDataPath(), home / ".local" / "share" / "tilvane");
    EXPECT_TRUE(fs::is_directory(home / ".local" / "share" / "tilvane"));
    // A given path is used as it stands, with no "tilvane" added, and wins although earlier calls
    // already returned other folders.
    Application::SetDataPath(dir.Path() / "given" / "data");
    EXPECT_EQ(Application::PersistentDataPath(), dir.Path() / "given" / "data");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "given" / "data"));
  }
  EXPECT_EQ(Application::Platform(), "Linux");
  EXPECT_EQ(Application::Version(), "1.0.0");
  EXPECT_GE(Application::BuildNumber(), 1);
}

TEST_F(ApplicationTest, QuitRunsEveryHandlerOnceEvenWhenOneThrows) {
  std::vector<std::string> calls;
  Application::OnQuitting([&] { calls.push_back("first"); });
  Application::OnQuitting([&] { throw std::runtime_error("save failed"); });
  Application::OnQuitting([&] {
    calls.push_back("third");
    Application::Quit();  // quitting again from a handler does not run them again
  });
  core::LogCapture log;
  EXPECT_FALSE(Application::IsQuitRequested());
  Application::Quit();
  Application::Quit();
  EXPECT_TRUE(Application::IsQuitRequested());
  // Three calls to Quit, one of them from inside a handler, still give one run of each handler.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  EXPECT_TRUE(log.Contains("save failed"));
}

TEST_F(ApplicationTest, OpenUrlAcceptsOnlyWebAndMailLinks) {
  struct Case {
    std::string url;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"https://example.com/help?lang=fa", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"mailto:support@example.com?subject=SupportEmail&body=Hi%20there", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(document.cookie)", false},
      {"JavaScript:alert(1)", false},
      {"data:text/html,<script>alert(1)</script>", false},
      {"ftp://example.com/file", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"https:", false},
      {"mailto:", false},
      {"https://example.com/\nrm -rf /", false},
      {"", false},
  };
  core::LogCapture log;
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
    if (c.accepted) expected.push_back(c.url);
  }
  EXPECT_EQ(Application::OpenedURLs(), expected);
  EXPECT_TRUE(log.Contains("Refused to open \"file:///etc/passwd\""));
  EXPECT_TRUE(log.Contains("only http, https and mailto"));
  // One warning for each refusal: 15 cases less 4 accepted gives 11.
  EXPECT_EQ(log.Count(core::LogLevel::Warning), cases.size() - expected.size());
}

TEST_F(ApplicationTest, WindowedOpenUrlPassesTheLinkAsOneArgumentWithoutAShell) {
  // A stand-in xdg-open that writes down its arguments.
  const fs::path bin = dir.Path() / "bin";
  const fs::path record = dir.Path() / "opened.txt";
  fs::create_directories(bin);
  {
    std::ofstream script(bin / "xdg-open");
    // The script writes to a .tmp name and then renames it, so the polling loop below cannot find
    // a half-written record. It stores the argument count, a bar and the first argument.
    script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << record.string() << ".tmp'\nmv '" << record.string()
           << ".tmp' '" << record.string() << "'\n";
  }
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  ScopedEnv path("PATH", (bin.string() + ":/usr/bin:/bin").c_str());

  // A shell would run the substitution and create the pwned file, or split the text at the space,
  // ampersand and semicolon; the checks look for both.
  const std::string url = "https://example.com/?q=$(touch " + (dir.Path() / "pwned").string() + ")&a=1;b 'c'";
  Application::SetHeadless(false);
  ASSERT_TRUE(Application::OpenURL(url));
  // OpenURL may return before the script has finished, so the record is awaited for up to 10
  // seconds; if it never comes, the text read is empty and the comparison fails.
  const auto start = std::chrono::steady_clock::now();
  while (!fs::exists(record) && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(record);
  const std::string seen((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(seen, "1|" + url);
  EXPECT_FALSE(fs::exists(dir.Path() / "pwned"));
  core::LogCapture log;
  EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  EXPECT_TRUE(log.Contains("Refused"));
}

TEST_F(ApplicationTest, RestartExecutesTheSameProgramWithTheStoredArguments) {
  const char* argv[] = {"/opt/tilvane/tilvane", "--data-dir", "/tmp/save dir", "--headless"};
  Application::SetCommandLine(4, argv);
  std::vector<std::pair<std::string, std::vector<std::string>>> execs;
  // A real exec does not return when it succeeds. The hook returns 0 for success, or an errno
  // value for failure as in the next test, so the test can go on.
  Application::SetExecHook([&](const std::string& program, const std::vector<std::string>& args) {
    execs.emplace_back(program, args);
    return 0;
  });
  bool quitting = false;
  Application::OnQuitting([&] { quitting = true; });

  EXPECT_TRUE(Application::Restart());
  ASSERT_EQ(execs.size(), 1u);
  EXPECT_EQ(execs[0].first, "/proc/self/exe");
  EXPECT_EQ(execs[0].second,
            (std::vector<std::string>{"/opt/tilvane/tilvane", "--data-dir", "/tmp/save dir", "--headless"}));
  EXPECT_TRUE(quitting);
}

TEST_F(ApplicationTest, FailedRestartQuitsInstead) {
  core::LogCapture log;
  EXPECT_FALSE(Application::Restart());  // no command line stored
  EXPECT_TRUE(log.Contains("command line was never stored"));
  // Without a stored command line the restart is refused and the game goes on; the failed exec
  // below ends in a quit instead.
  EXPECT_FALSE(Application::IsQuitRequested());

  const char* argv[] = {"tilvane"};
  Application::SetCommandLine(1, argv);
  Application::SetExecHook([](const std::string&, const std::vector<std::string>&) { return ENOENT; });
  EXPECT_FALSE(Application::Restart());
  EXPECT_TRUE(log.Contains("Restart failed"));
  EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace tilvane::device
