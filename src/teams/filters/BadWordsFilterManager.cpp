#include "teams/filters/BadWordsFilterManager.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/uchar.h>

#include <cstdio>
#include <map>
#include <stdexcept>

#include "app/config/BadWordsData.h"
#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"

namespace tilvane::teams {

struct BadWordsFilterManager::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// One character of a word as a pattern atom that means only that character.
void AppendEscaped(std::string& piece, UChar32 c) {
  char escaped[16];
  std::snprintf(escaped, sizeof escaped, "\\x{%X}", static_cast<unsigned>(c));
  piece += escaped;
}

// The words' characters without their white space, each folded to one case: matching ignores case anyway.
std::vector<UChar32> Letters(const std::string& word) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(word);
  std::vector<UChar32> letters;
  for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
    const UChar32 c = text.char32At(i);
    if (!u_isUWhiteSpace(c)) letters.push_back(u_foldCase(c, U_FOLD_CASE_DEFAULT));
  }
  return letters;
}

// The words as a tree of their letters, so that the pattern tries each first letter once rather than once per
// word: a chat row against a long list stays cheap.
struct LetterNode {
  std::map<UChar32, LetterNode> next;
  bool endsWord = false;
};

// After a letter: the letters that may follow it (each after any white space), or the end of a word. A longer
// word is tried before a shorter one it begins with; the closing word boundary decides which one matches.
void AppendBranches(std::string& pattern, const LetterNode& node) {
  if (node.next.empty()) return;
  pattern += "(?:";
  bool first = true;
  for (const auto& [letter, child] : node.next) {
    if (!first) pattern += '|';
    first = false;
    pattern += "\\s*";
    AppendEscaped(pattern, letter);
    AppendBranches(pattern, child);
  }
  pattern += node.endsWord ? ")?" : ")";
}

std::unique_ptr<icu::RegexPattern> Compile(const std::string& pattern, uint32_t flags) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError where{};
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), flags, where, status));
  if (U_FAILURE(status)) throw std::logic_error(std::string("[BadWordsFilterManager]: pattern does not compile: ") + u_errorName(status));
  return compiled;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

BadWordsFilterManager::BadWordsFilterManager() = default;
BadWordsFilterManager::~BadWordsFilterManager() = default;

void BadWordsFilterManager::Inject(di::Injector& in) { in(_buildConfigs)(_badWordsData); }

void BadWordsFilterManager::Initialize() {
  _badWords = _badWordsData ? _badWordsData->GetBadWords(_buildConfigs && _buildConfigs->isForeign)
                            : std::vector<std::string>{};
  LetterNode root;
  for (const std::string& word : _badWords) {
    LetterNode* node = &root;
    for (const UChar32 letter : Letters(word)) node = &node->next[letter];
    if (node != &root) node->endsWord = true;
  }
  _compiled.reset();
  _regexPattern.clear();
  if (root.next.empty()) return;
  // "\b(?:" + the words + ")\b", the words sharing their first letters; the root's branches need no "\s*".
  std::string alternation;
  for (const auto& [letter, child] : root.next) {
    if (!alternation.empty()) alternation += '|';
    AppendEscaped(alternation, letter);
    AppendBranches(alternation, child);
  }
  _regexPattern = "\\b(?:" + alternation + ")\\b";
  _compiled = std::make_unique<Compiled>();
  _compiled->pattern = Compile(_regexPattern, UREGEX_CASE_INSENSITIVE | UREGEX_UWORD);
}

std::string BadWordsFilterManager::ReplaceAllNotAsciiMatchWord(std::string_view text) {
  std::string result(text);
  ReplaceAll(result, "\u064A", "\u06CC");
  ReplaceAll(result, "\u0643", "\u06A9");
  return result;
}

std::string BadWordsFilterManager::FindBadWordAndReplaceWithStar(std::string_view text) const {
  std::string normalised = ReplaceAllNotAsciiMatchWord(text);
  for (char& c : normalised)
    if (c == '.') c = ' ';
  if (!_compiled) return normalised;
  const icu::UnicodeString input = icu::UnicodeString::fromUTF8(normalised);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(input, status));
  if (U_FAILURE(status)) return normalised;
  icu::UnicodeString result;
  int32_t copied = 0;
  bool starred = false;
  while (matcher->find(status) && U_SUCCESS(status)) {
    const int32_t start = matcher->start(status), end = matcher->end(status);
    if (end == start) continue;
    result.append(input, copied, start - copied);
    for (int32_t i = start; i < end; ++i) result.append(u'*');
    copied = end;
    starred = true;
  }
  if (!starred) return normalised;
  result.append(input, copied, input.length() - copied);
  return ToUtf8(result);
}

bool BadWordsFilterManager::ContainBadWords(std::string_view text) const {
  if (!_compiled) return false;
  const icu::UnicodeString input = icu::UnicodeString::fromUTF8(ReplaceAllNotAsciiMatchWord(text));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(input, status));
  return U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status);
}

std::string BadWordsFilterManager::FilterRichTag(std::string_view text) {
  static const std::unique_ptr<icu::RegexPattern> tags = Compile("<\\b(size|scale|color)\\b=.*>", 0);
  const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(tags->matcher(input, status));
  if (U_FAILURE(status)) return std::string(text);
  const icu::UnicodeString result = matcher->replaceAll(icu::UnicodeString(), status);
  return U_SUCCESS(status) ? ToUtf8(result) : std::string(text);
}

Team& BadWordsFilterManager::GetFilteredTeam(Team& team) const {
  team.name = FindBadWordAndReplaceWithStar(team.name);
  if (!team.metaData) team.metaData.emplace();
  if (!team.metaData->weeklyHearts) team.metaData->weeklyHearts = std::vector<int>{0};
  if (!team.metaData->score) team.metaData->score = "0";
  return team;
}

}  // namespace tilvane::teams
