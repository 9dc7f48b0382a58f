// Whether any cell of a board starts a line of three or a two-by-two square of stacks that match, worked out on
// bit masks for the whole board at once: match detection's first pass where every region cell's Right and Top
// neighbours are the cells beside it on the board.
//
// Each cell holds a key: NotMatching (joins nothing), NeverMatching (joins only a stack of several pieces),
// Composite (a stack of several pieces, which joins any cell that is not NotMatching) or FirstColour plus a
// colour (joins the same colour and Composite). A cell starts a pattern when it joins its Right neighbour and
// that one joins its own (a row of three), the same upwards (a column of three), or when three of the four sides
// of the square above and right of it join.
//
// A mask holds one bit per cell, in rows of the board's width plus one bit that stays clear, so that no line
// runs on into the next row. The keys are kept one byte per bit, so setting one is a single write; the joins
// (the cells that join their Right neighbour, and those that join their Top one) are worked out when asked,
// sixteen cells at a time.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tilvane::board {

class MatchStartMasks {
 public:
  enum Key : std::uint8_t { NotMatching = 0, NeverMatching = 1, Composite = 2, FirstColour = 3 };
  static constexpr std::uint32_t MaxWords = 8;

  // False, and nothing planned, for a board without cells or whose masks would not fit in MaxWords words.
  bool Plan(std::uint32_t width, std::uint32_t height) {
    _row = width + 1;
    _words = (_row * height + 63) / 64;
    _width = width;
    if (_words == 0 || _words > MaxWords) return false;
    _groups = (_row * height + 15) / 16;
    // Past the last bit, the keys a Top neighbour or a group of sixteen reads: all NotMatching.
    _keys.assign(std::size_t{_words} * 64 + _row + 16, NotMatching);
    _startsKnown = false;
    return true;
  }
  // Every cell NotMatching.
  void Clear() {
    std::fill(_keys.begin(), _keys.end(), NotMatching);
    _startsKnown = false;
  }
  std::uint32_t Words() const { return _words; }
  // The bit of a cell (row times the width plus column) in a mask.
  std::uint32_t BitOf(std::uint32_t cell) const { return (cell / _width) * _row + cell % _width; }

  // The cell's key becomes `key`.
  void Set(std::uint32_t cell, std::uint8_t key) { SetBit(BitOf(cell), key); }
  // The same, for the cell of the bit.
  void SetBit(std::uint32_t bit, std::uint8_t key) {
    _keys[bit] = key;
    _startsKnown = false;
  }
  // Whether two neighbours' keys join.
  [[gnu::always_inline]] static bool DoJoin(std::uint8_t a, std::uint8_t b) {
    const bool colour = a == b && a >= FirstColour;
    return (a != NotMatching) & (b != NotMatching) & ((a == Composite) | (b == Composite) | colour);
  }

  // Writes to `right` and `top` (masks of Words() words) the cells that join their Right neighbour, and their
  // Top one.
  void Joins(std::uint64_t* right, std::uint64_t* top) const {
    OfWords([&]<std::size_t N>() {
      Mask<N> toRight, toTop;
      Joins(toRight, toTop);
      for (std::size_t w = 0; w < N; ++w) {
        right[w] = toRight[w];
        top[w] = toTop[w];
      }
    });
  }
  // Adds to `cells` (a mask of Words() words) the cells of `region` beside them, then every cell joined to one
  // of them through neighbours that join, as `right` and `top` (from Joins) tell.
  void Spread(std::uint64_t* cells, const std::uint64_t* region, const std::uint64_t* right,
              const std::uint64_t* top) const {
    OfWords([&]<std::size_t N>() { Spread<N>(cells, region, right, top); });
  }
  // Adds to `cells` every cell joined to one of them through neighbours that join, as `right` and `top` tell.
  void Grow(std::uint64_t* cells, const std::uint64_t* right, const std::uint64_t* top) const {
    OfWords([&]<std::size_t N>() {
      Mask<N> marked = Load<N>(cells);
      Grow<N>(marked, Load<N>(right), Load<N>(top));
      for (std::size_t w = 0; w < N; ++w) cells[w] = marked[w];
    });
  }
  bool AnyCellStartsPattern() {
    KnowStarts();
    return _anyStart;
  }
  // Writes to `cells` (a mask of Words() words) the cells that start a pattern; true when one of them starts a
  // square.
  bool Starts(std::uint64_t* cells) {
    KnowStarts();
    std::copy(_starts.begin(), _starts.begin() + _words, cells);
    return _anySquare;
  }

 private:
  // N words, of which those past _words are clear.
  template <std::size_t N>
  using Mask = std::array<std::uint64_t, N>;

  // Calls visit.template operator()<N>() with N the number of words.
  template <class Visit>
  void OfWords(Visit&& visit) const {
    switch (_words) {
      case 1: return visit.template operator()<1>();
      case 2: return visit.template operator()<2>();
      case 3: return visit.template operator()<3>();
      case 4: return visit.template operator()<4>();
      case 5: return visit.template operator()<5>();
      case 6: return visit.template operator()<6>();
      case 7: return visit.template operator()<7>();
      default: return visit.template operator()<MaxWords>();
    }
  }

  template <std::size_t N>
  static Mask<N> Load(const std::uint64_t* words) {
    Mask<N> mask;
    for (std::size_t w = 0; w < N; ++w) mask[w] = words[w];
    return mask;
  }
  // The mask moved by `by` cells (at least one): each cell's bit is the bit of the cell `by` after it.
  template <std::size_t N>
  static Mask<N> After(const Mask<N>& m, std::uint32_t by) {
    Mask<N> out;
    if (by < 64) {
      for (std::size_t w = 0; w < N; ++w)
        out[w] = (m[w] >> by) | (w + 1 < N ? m[w + 1] << (64 - by) : 0);
      return out;
    }
    const std::uint32_t skip = by / 64, shift = by % 64;
    out = {};
    for (std::uint32_t w = 0; w + skip < N; ++w) {
      const std::uint64_t low = m[w + skip];
      const std::uint64_t high = w + skip + 1 < N ? m[w + skip + 1] : 0;
      out[w] = shift == 0 ? low : (low >> shift) | (high << (64 - shift));
    }
    return out;
  }

  // The mask moved the other way: each cell's bit is the bit of the cell `by` before it.
  template <std::size_t N>
  static Mask<N> Before(const Mask<N>& m, std::uint32_t by) {
    Mask<N> out;
    if (by < 64) {
      for (std::size_t w = 0; w < N; ++w) out[w] = (m[w] << by) | (w >= 1 ? m[w - 1] >> (64 - by) : 0);
      return out;
    }
    const std::uint32_t skip = by / 64, shift = by % 64;
    out = {};
    for (std::size_t w = skip; w < N; ++w) {
      const std::uint64_t high = m[w - skip];
      const std::uint64_t low = w - skip >= 1 ? m[w - skip - 1] : 0;
      out[w] = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    }
    return out;
  }

  // The cells that join their Right neighbour, and their Top one.
  template <std::size_t N>
  void Joins(Mask<N>& right, Mask<N>& top) const {
    const std::uint8_t* const keys = _keys.data();
#if defined(__SSE2__)
    const __m128i none = _mm_setzero_si128(), composite = _mm_set1_epi8(static_cast<char>(Composite));
    const __m128i firstColour = _mm_set1_epi8(static_cast<char>(FirstColour));
    auto load = [keys](std::size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(keys + at)); };
    right = {};
    top = {};
    // Only the groups that hold a cell; the bits past them stay clear.
    for (std::size_t group = 0; group < _groups; ++group) {
      const std::size_t at = group * 16;
      const __m128i key = load(at);
      const __m128i noKey = _mm_cmpeq_epi8(key, none), isComposite = _mm_cmpeq_epi8(key, composite);
      // Unsigned: a colour is FirstColour or more.
      const __m128i isColour = _mm_cmpeq_epi8(_mm_max_epu8(key, firstColour), key);
      auto joins = [&](__m128i other) {
        const __m128i sameColour = _mm_and_si128(_mm_cmpeq_epi8(key, other), isColour);
        const __m128i withComposite = _mm_or_si128(_mm_andnot_si128(_mm_cmpeq_epi8(other, none), isComposite),
                                                   _mm_andnot_si128(noKey, _mm_cmpeq_epi8(other, composite)));
        return static_cast<std::uint64_t>(
                   static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(sameColour, withComposite))))
               << (at % 64);
      };
      right[at / 64] |= joins(load(at + 1));
      top[at / 64] |= joins(load(at + _row));
    }
#else
    for (std::size_t w = 0; w < N; ++w) {
      right[w] = top[w] = 0;
      for (std::size_t bit = 0; bit < 64; ++bit) {
        const std::size_t at = w * 64 + bit;
        right[w] |= std::uint64_t{DoJoin(keys[at], keys[at + 1])} << bit;
        top[w] |= std::uint64_t{DoJoin(keys[at], keys[at + _row])} << bit;
      }
    }
#endif
  }

  template <std::size_t N>
  void Spread(std::uint64_t* cells, const std::uint64_t* region, const std::uint64_t* joinsRight,
              const std::uint64_t* joinsTop) const {
    const Mask<N> right = Load<N>(joinsRight), top = Load<N>(joinsTop);
    const Mask<N> inRegion = Load<N>(region);
    Mask<N> marked = Load<N>(cells);
    {
      const Mask<N> a = After(marked, 1), b = Before(marked, 1), c = After(marked, _row), d = Before(marked, _row);
      for (std::size_t w = 0; w < N; ++w) marked[w] |= (a[w] | b[w] | c[w] | d[w]) & inRegion[w];
    }
    Grow<N>(marked, right, top);
    for (std::size_t w = 0; w < N; ++w) cells[w] = marked[w];
  }

  template <std::size_t N>
  void Grow(Mask<N>& marked, const Mask<N>& right, const Mask<N>& top) const {
    for (;;) {
      Mask<N> rightMarked, topMarked;
      for (std::size_t w = 0; w < N; ++w) {
        rightMarked[w] = right[w] & marked[w];
        topMarked[w] = top[w] & marked[w];
      }
      const Mask<N> a = After(marked, 1), b = Before(rightMarked, 1), c = After(marked, _row),
                    d = Before(topMarked, _row);
      std::uint64_t grown = 0;
      for (std::size_t w = 0; w < N; ++w) {
        const std::uint64_t next = marked[w] | (right[w] & a[w]) | b[w] | (top[w] & c[w]) | d[w];
        grown |= next ^ marked[w];
        marked[w] = next;
      }
      if (grown == 0) break;
    }
  }

  // Works out the starts, unless known since the last key was set.
  void KnowStarts() {
    if (_startsKnown) return;
    OfWords([&]<std::size_t N>() {
      Mask<N> squares;
      const Mask<N> starts = Starts<N>(&squares);
      std::uint64_t any = 0, anySquare = 0;
      for (std::size_t w = 0; w < N; ++w) {
        _starts[w] = starts[w];
        any |= starts[w];
        anySquare |= squares[w];
      }
      _anyStart = any != 0;
      _anySquare = anySquare != 0;
    });
    _startsKnown = true;
  }

  // The cells that start a pattern, and in `squares` those that start a square.
  template <std::size_t N>
  Mask<N> Starts(Mask<N>* squares = nullptr) const {
    Mask<N> right, top;
    Joins(right, top);
    const Mask<N> rightOfRight = After(right, 1), topOfTop = After(top, _row);
    const Mask<N> rightOfTop = After(right, _row), topOfRight = After(top, 1);
    Mask<N> found;
    for (std::size_t w = 0; w < N; ++w) {
      const std::uint64_t lines = (right[w] & rightOfRight[w]) | (top[w] & topOfTop[w]);
      const std::uint64_t square = (right[w] & top[w] & (rightOfTop[w] | topOfRight[w])) |
                                   (rightOfTop[w] & topOfRight[w] & (right[w] | top[w]));
      found[w] = lines | square;
      if (squares) (*squares)[w] = square;
    }
    return found;
  }

  std::uint32_t _width = 1;
  std::uint32_t _row = 0;
  std::uint32_t _words = 0;
  // Groups of sixteen bits that hold a cell.
  std::size_t _groups = 0;
  // Per bit, the cell's key; NotMatching for the clear bits and past the last one.
  std::vector<std::uint8_t> _keys;
  // The cells that start a pattern, and whether any does and any starts a square, while known.
  std::array<std::uint64_t, MaxWords> _starts{};
  bool _anyStart = false;
  bool _anySquare = false;
  bool _startsKnown = false;
};

}  // namespace tilvane::board
