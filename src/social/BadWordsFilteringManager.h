// Masks listed words in a text with stars: every occurrence of a listed word, also inside a longer word,
// letter case ignored, becomes one "*" per UTF-16 unit of the word. The list is the domestic edition's
// (BadWordsData.domesticBadWords). Entries are plain text matched literally, so a "." or "*" in an entry means
// just that character; an empty entry is skipped. Arabic yeh (U+064A) is read as Farsi yeh (U+06CC), in the
// text returned too. Text is UTF-8 in and out. Application-wide, main thread only.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct BadWordsData;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::social {

class BadWordsFilteringManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  // Takes the domestic list of the bound BadWordsData; with none bound the list stays empty.
  void Initialize() override;

  // The first listed word found in the text, in list order; none when no word is.
  std::optional<std::string> ContainBadWords(std::string_view textContent) const;
  bool ContainBadWords(std::string_view textContent, std::optional<std::string>& foundedBadWord) const {
    foundedBadWord = ContainBadWords(textContent);
    return foundedBadWord.has_value();
  }
  // The normalised text with every listed word starred; each word is starred once, in list order of finding.
  std::string FindBadWordAndReplaceWithStar(std::string_view textContent) const;
  static std::string NormaliseYeh(std::string_view text);

  const std::vector<std::string>& BadWords() const { return badWords; }
  void SetBadWords(std::vector<std::string> words) { badWords = std::move(words); }

 private:
  const app::BadWordsData* _badWordsData = nullptr;
  std::vector<std::string> badWords;
};

}  // namespace tilvane::social
