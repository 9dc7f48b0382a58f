// The README's claims that a program can check: its option tables are what each program's --help offers, its
// script commands and state fields are the game's own, and its exit-status tables are what the programs return.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "support/TempDir.h"

namespace tilvane::testing {
namespace {

using Json = nlohmann::json;
using Names = std::set<std::string>;

// The tables of one section of the README: each table as its rows' first cells, header row and rule left out.
std::vector<std::vector<std::string>> Tables(const std::string& heading) {
  std::ifstream in(TILVANE_README);
  std::vector<std::vector<std::string>> tables;
  bool inSection = false, inTable = false;
  const std::size_t depth = heading.find(' ');
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#", 0) == 0) {
      const std::size_t level = line.find(' ');
      if (line == heading) {
        inSection = true;
      } else if (inSection && level <= depth) {
        break;
      }
      continue;
    }
    if (!inSection) continue;
    if (line.rfind("|", 0) != 0) {
      inTable = false;
      continue;
    }
    if (!inTable) {
      tables.emplace_back();
      inTable = true;
      continue;  // the header row
    }
    const std::string cell = line.substr(1, line.find('|', 1) - 1);
    if (cell.find("---") != std::string::npos) continue;
    std::string text = std::regex_replace(cell, std::regex("^ +| +$"), "");
    if (text.size() > 1 && text.front() == '`' && text.back() == '`') text = text.substr(1, text.size() - 2);
    tables.back().push_back(text);
  }
  return tables;
}

// The options of the section's option table (the one whose rows name options), each without its value.
Names TableOptions(const std::string& heading) {
  Names options;
  for (const auto& table : Tables(heading))
    if (!table.empty() && table.front().rfind("--", 0) == 0)
      for (const std::string& row : table) options.insert(row.substr(0, row.find(' ')));
  return options;
}

// The exit statuses of the section's status table.
std::set<int> TableStatuses(const std::string& heading) {
  std::set<int> statuses;
  for (const auto& table : Tables(heading))
    if (!table.empty() && std::regex_match(table.front(), std::regex("[0-9]+")))
      for (const std::string& row : table) statuses.insert(std::stoi(row));
  return statuses;
}

struct Run {
  int status = -1;
  std::string out, err;
};

Run Execute(const std::string& command) {
  TempDir dir("tilvane-readme");
  const std::string errFile = (dir.Path() / "err.txt").string();
  Run run;
  FILE* out = ::popen((command + " 2>" + errFile).c_str(), "r");
  if (!out) return run;
  for (int c; (c = std::fgetc(out)) != EOF;) run.out += static_cast<char>(c);
  const int status = ::pclose(out);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), {});
  return run;
}

// Every option --help names.
Names HelpOptions(const std::string& binary) {
  const Run help = Execute(binary + " --help");
  EXPECT_EQ(help.status, 0) << binary << " --help: " << help.err;
  Names options;
  // An option is what begins an indented line of the help; other mentions (a usage example) are not options.
  const std::regex option("^[ \\t]+(--[a-z][a-z-]*)", std::regex::multiline);
  for (std::sregex_iterator it(help.out.begin(), help.out.end(), option), end; it != end; ++it) options.insert((*it)[1].str());
  return options;
}

TEST(ReadmeTest, EachProgramsOptionTableIsWhatItsHelpOffers) {
  struct Program {
    const char* heading;
    const char* binary;
  };
  const Program programs[] = {
      {"## Options", TILVANE_GAME_BINARY},
      {"### tilvane-bot", TILVANE_BOT_BINARY},
      {"### tilvane-server", TILVANE_SERVER_BINARY},
  };
  for (const Program& program : programs) {
    SCOPED_TRACE(program.heading);
    const Names documented = TableOptions(program.heading);
    ASSERT_FALSE(documented.empty()) << "the README has no option table under " << program.heading;
    EXPECT_EQ(documented, HelpOptions(program.binary));
  }
}

TEST(ReadmeTest, TheScriptCommandsAndStateFieldsAreTheGamesOwn) {
  const auto tables = Tables("## Scripts");
  ASSERT_EQ(tables.size(), 2u) << "the command table and the state table";
  Names documentedCommands;
  for (const std::string& row : tables[0]) {
    std::smatch name;
    // A cheat-panel line names its command under "debug", and is the driver's "debug" command.
    ASSERT_TRUE(std::regex_search(row, name, std::regex("\"cmd\":\"([A-Za-z]+)\"|^\\{\"(debug)\":"))) << row;
    documentedCommands.insert(name[1].matched ? name[1] : name[2]);
  }
  const Names documentedFields(tables[1].begin(), tables[1].end());

  TempDir data;
  const ProcessResult run = RunGame({"--headless", "--data-dir", data.Path().string(), "--script", "-"},
                                    "{\"cmd\":\"frames\",\"n\":450}\n{\"cmd\":\"state\"}\n{\"cmd\":\"no such command\"}\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = run.Lines();
  ASSERT_EQ(lines.size(), 2u) << run.out;
  Names fields;
  const Json state = Json::parse(lines[0]);
  for (const auto& [field, value] : state.items()) fields.insert(field);
  EXPECT_EQ(documentedFields, fields);
  // The unknown command's answer lists the game's commands.
  const std::string error = Json::parse(lines[1])["error"];
  std::smatch listed;
  ASSERT_TRUE(std::regex_search(error, listed, std::regex("the commands are ([a-zA-Z, ]+)\\)"))) << error;
  Names commands;
  std::stringstream names(listed[1]);
  for (std::string name; std::getline(names, name, ',');) commands.insert(std::regex_replace(name, std::regex(" "), ""));
  EXPECT_EQ(documentedCommands, commands);
}

TEST(ReadmeTest, TheExitStatusTablesAreWhatTheProgramsReturn) {
  TempDir data;
  const std::string game = std::string(TILVANE_GAME_BINARY) + " --headless --data-dir " + data.Path().string();
  EXPECT_EQ(TableStatuses("## Exit status"), (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(Execute(game + " --frames 1").status, 0);
  EXPECT_EQ(Execute(game + " --frames 1 --screenshot " + (data.Path() / "no-folder" / "shot.png").string()).status, 1);
  EXPECT_EQ(Execute(game + " --no-such-option").status, 2);
  EXPECT_EQ(Execute(game + " --board CoreGame\\\\Levels\\\\Default\\\\Level999").status, 2);
  {
    GameSession holder({"--headless", "--data-dir", data.Path().string(), "--script", "-"});
    holder.Send(R"({"cmd":"frames","n":2})");
    holder.Send(R"({"cmd":"state"})");
    ASSERT_FALSE(holder.ReadLine().empty());
    EXPECT_EQ(Execute(game + " --frames 1").status, 3);
    holder.Send(R"({"cmd":"quit"})");
    holder.Finish();
  }

  const std::string bot = TILVANE_BOT_BINARY;
  EXPECT_EQ(TableStatuses("### tilvane-bot"), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(Execute(bot + " --level 1 --seeds 1 --moves 1").status, 0);
  EXPECT_EQ(Execute(bot + " --level 999 --seeds 1").status, 1);
  EXPECT_EQ(Execute(bot + " --no-such-option").status, 2);
}

}  // namespace
}  // namespace tilvane::testing
