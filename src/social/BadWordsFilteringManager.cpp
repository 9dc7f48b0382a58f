/*
 * Finds listed words in a text, ignoring case, and can mask them with stars. Both public searches
 * decode UTF-8 to UTF-16 and share Find, so positions and lengths here are UTF-16 units, not bytes
 * or characters. The word list is copied from the config in Initialize, which must follow Inject.
 */
#include "social/BadWordsFilteringManager.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "app/config/BadWordsData.h"
#include "platform/di/Injector.h"

namespace tilvane::social {

namespace {

// Where the word starts in the text at or after `from`, letters compared case-folded; -1 when nowhere.
int32_t Find(const icu::UnicodeString& text, const icu::UnicodeString& word, int32_t from) {
  const int32_t n = text.length();
  const int32_t m = word.length();
  for (int32_t start = from; start + m <= n; ++start) {
    int32_t i = start;
    int32_t j = 0;
    while (j < m && i < n) {
      const UChar32 a = text.char32At(i);
      const UChar32 b = word.char32At(j);
      if (u_foldCase(a, U_FOLD_CASE_DEFAULT) != u_foldCase(b, U_FOLD_CASE_DEFAULT)) break;
      // Each side advances by its own character's length, since one character may take one or two
      // units.
      i += U16_LENGTH(a);
      j += U16_LENGTH(b);
    }
    if (j >= m) return start;
  }
  return -1;
}

// The length in the text of the match that starts at `start` (folding keeps code points one for one).
int32_t MatchLength(const icu::UnicodeString& text, const icu::UnicodeString& word, int32_t start) {
  int32_t i = start;
  for (int32_t j = 0; j < word.length(); j += U16_LENGTH(word.char32At(j))) i += U16_LENGTH(text.char32At(i));
  return i - start;
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

void BadWordsFilteringManager::Inject(di::Injector& in) { in.Optional(_badWordsData); }

void BadWordsFilteringManager::Initialize() {
  // Without the optional config the list is left as it is.
  if (_badWordsData) badWords = _badWordsData->domesticBadWords;
}

std::string BadWordsFilteringManager::NormaliseYeh(std::string_view text) {
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // Arabic yeh (U+064A) becomes Farsi yeh (U+06CC), two letters that look alike but compare as
  // different.
  unicode.findAndReplace(icu::UnicodeString(static_cast<UChar32>(0x064A)), icu::UnicodeString(static_cast<UChar32>(0x06CC)));
  return ToUtf8(unicode);
}

std::optional<std::string> BadWordsFilteringManager::ContainBadWords(std::string_view textContent) const {
  const icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(textContent.data(), static_cast<int32_t>(textContent.size())));
  // The answer is the first match in list order, not the one that comes first in the text.
  for (const std::string& word : badWords) {
    // An empty word would match at position 0 of any text.
    if (word.empty()) continue;
    if (Find(text, icu::UnicodeString::fromUTF8(word), 0) >= 0) return word;
  }
  return std::nullopt;
}

std::string BadWordsFilteringManager::FindBadWordAndReplaceWithStar(std::string_view textContent) const {
  // The returned text keeps this replacement even when no word is found.
  const std::string normalised = NormaliseYeh(textContent);
  icu::UnicodeString text = icu::UnicodeString::fromUTF8(normalised);
  // Each word is starred at most once: a mask that happens to spell a listed word cannot start the search again.
  std::vector<bool> done(badWords.size(), false);
  // Each pass takes the first listed word not yet done that occurs, and masks all its occurrences.
  // Every pass marks one word done, so the loop ends.
  for (;;) {
    std::size_t found = badWords.size();
    for (std::size_t k = 0; k < badWords.size() && found == badWords.size(); ++k) {
      if (done[k] || badWords[k].empty()) continue;
      if (Find(text, icu::UnicodeString::fromUTF8(badWords[k]), 0) >= 0) found = k;
    }
    if (found == badWords.size()) break;
    done[found] = true;
    const icu::UnicodeString word = icu::UnicodeString::fromUTF8(badWords[found]);
    icu::UnicodeString mask;
    for (int32_t i = 0; i < word.length(); ++i) mask.append(static_cast<UChar>(u'*'));
    // The search resumes behind the mask: with "abc" in "xabcabc", the match at 1 is replaced, the
    // search goes on from 4, and the result is "x******".
    for (int32_t at = Find(text, word, 0); at >= 0; at = Find(text, word, at + mask.length()))
      text.replace(at, MatchLength(text, word, at), mask);
  }
  return ToUtf8(text);
}

}  // namespace tilvane::social
