// The team feature's bad-word filter: one search pattern built from the word list of the build's edition,
// and every match replaced by stars. Team names, nicknames, leaderboard names and chat texts pass through it
// before they are shown; every team record a team request returns is cleaned by GetFilteredTeam.
//
// The pattern is built once, at Initialize, from the words only: each non-space character of a word is
// escaped on its own and the characters are joined by "\s*", so the letters of a bad word may be spread
// with white space in the text, and a word holding a pattern character ("+", "(") means just that
// character. Words that begin alike share their first letters in the pattern, so a long list costs little
// per text; where one bad word begins another and both could end at a word boundary, the longer is starred.
// Player text is only ever matched, never compiled. Matching ignores case and needs a Unicode
// word boundary on both sides, so a bad word inside a longer word is left alone. Stars count UTF-16 units,
// the spaces inside a match included.
//
// Text is UTF-8 in and out; invalid UTF-8 is read with U+FFFD in place of the broken bytes. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Lifecycle.h"
#include "teams/network/TeamRecords.h"

namespace tilvane::app {
struct BadWordsData;
struct BuildConfigs;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

class BadWordsFilterManager : public di::IInitializable {
 public:
  BadWordsFilterManager();
  ~BadWordsFilterManager() override;

  void Inject(di::Injector& in);
  // Picks the edition's list (foreign when BuildConfigs.isForeign) and builds the pattern.
  void Initialize() override;

  // The text with its letters normalised, every "." turned into a space and every bad word starred.
  std::string FindBadWordAndReplaceWithStar(std::string_view text) const;
  // Whether the text, its letters normalised (dots kept), holds a bad word.
  bool ContainBadWords(std::string_view text) const;
  // U+064A (Arabic yeh) becomes U+06CC (Farsi yeh), then U+0643 (Arabic kaf) becomes U+06A9 (keheh).
  static std::string ReplaceAllNotAsciiMatchWord(std::string_view text);
  // The text without size, scale and colour rich-text tags (from such a tag to the text's last ">").
  // Offered for labels that interpret tags; player text is shown as plain text and never passes here.
  static std::string FilterRichTag(std::string_view text);
  // The same record: its name starred, `metaData` made when missing, `weeklyHearts` [0] and `score` "0"
  // when absent.
  Team& GetFilteredTeam(Team& team) const;

  const std::vector<std::string>& BadWords() const { return _badWords; }
  const std::string& RegexPattern() const { return _regexPattern; }

 private:
  struct Compiled;

  const app::BuildConfigs* _buildConfigs = nullptr;
  const app::BadWordsData* _badWordsData = nullptr;
  std::vector<std::string> _badWords;
  std::string _regexPattern;  // UTF-8; empty when there is no word
  std::unique_ptr<Compiled> _compiled;
};

}  // namespace tilvane::teams
