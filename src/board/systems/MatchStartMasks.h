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
// runs on into the next row. The joins (the cells that join their Right neighbour, and those that join their Top
// one) are worked out in one of two ways, chosen when planned: when asked, from a mask per key, for keys that
// change often between questions (setting a key then costs two bit writes); or as the keys are set, for keys
// asked about after most changes (setting a key works out again the four joins it takes part in, and a question
// reads the two joins masks once).
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tilvane::board {

class MatchStartMasks {
 public:
  enum Key : std::uint8_t { NotMatching = 0, NeverMatching = 1, Composite = 2, FirstColour = 3 };
  static constexpr std::uint32_t MaxWords = 8;

  enum class Joining { WhenAsked, AsSet };

  // False, and nothing planned, for a board without cells or whose masks would not fit in MaxWords words.
  bool Plan(std::uint32_t width, std::uint32_t height, Joining joining) {
    _row = width + 1;
    _words = (_row * height + 63) / 64;
    _width = width;
    _joinAsSet = joining == Joining::AsSet;
    if (_words == 0 || _words > MaxWords) return false;
    // A row of clear keys below the board and one above it: a cell's four neighbours always have a key.
    _keys.assign(_joinAsSet ? std::size_t{_row} * (height + 2) : 0, NotMatching);
    _keyMasks.assign(_joinAsSet ? 0 : std::size_t{256} * _words, 0);
    _any.assign(_joinAsSet ? 0 : _words, 0);
    _highestKey = FirstColour;
    _right.assign(_words, 0);
    _top.assign(_words, 0);
    return true;
  }
  // Every cell NotMatching.
  void Clear() {
    std::fill(_keys.begin(), _keys.end(), NotMatching);
    std::fill(_keyMasks.begin(), _keyMasks.end(), 0);
    std::fill(_any.begin(), _any.end(), 0);
    std::fill(_right.begin(), _right.end(), 0);
    std::fill(_top.begin(), _top.end(), 0);
  }
  std::uint32_t Words() const { return _words; }
  // The bit of a cell (row times the width plus column) in a mask.
  std::uint32_t BitOf(std::uint32_t cell) const { return (cell / _width) * _row + cell % _width; }

  // The cell moves from key `from` to key `to`.
  void Move(std::uint32_t cell, std::uint8_t from, std::uint8_t to) { MoveBit(BitOf(cell), from, to); }
  // The same, for the cell of the bit.
  [[gnu::always_inline]] void MoveBit(std::uint32_t bit, std::uint8_t from, std::uint8_t to) {
    if (_joinAsSet) {
      std::uint8_t* const at = &_keys[bit + _row];
      *at = to;
      std::uint64_t* const right = _right.data();
      std::uint64_t* const top = _top.data();
      SetJoin(right, bit, DoJoin(to, at[1]));
      SetJoin(top, bit, DoJoin(to, at[_row]));
      // The first cell has no bit before it; a row's first has the clear bit that ends the row below.
      if (bit >= 1) SetJoin(right, bit - 1, DoJoin(at[-1], to));
      if (bit >= _row) SetJoin(top, bit - _row, DoJoin(*(at - _row), to));
      return;
    }
    const std::uint32_t word = bit >> 6;
    const std::uint64_t mask = std::uint64_t{1} << (bit & 63);
    if (from != NotMatching) _keyMasks[from * _words + word] &= ~mask;
    if (to != NotMatching) {
      _keyMasks[to * _words + word] |= mask;
      _any[word] |= mask;
      _highestKey = std::max(_highestKey, to);
    } else {
      _any[word] &= ~mask;
    }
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
  // Adds to `out` the cells beside a cell of `cells` that join it, as `right` and `top` tell.
  void AddJoinedNeighbours(const std::uint64_t* cells, const std::uint64_t* right, const std::uint64_t* top,
                           std::uint64_t* out) const {
    OfWords([&]<std::size_t N>() {
      const Mask<N> from = Load<N>(cells), r = Load<N>(right), t = Load<N>(top);
      Mask<N> fromRight, fromTop;
      for (std::size_t w = 0; w < N; ++w) {
        fromRight[w] = from[w] & r[w];
        fromTop[w] = from[w] & t[w];
      }
      const Mask<N> a = Before(fromRight, 1), b = After(from, 1), c = Before(fromTop, _row), d = After(from, _row);
      for (std::size_t w = 0; w < N; ++w) out[w] |= a[w] | (r[w] & b[w]) | c[w] | (t[w] & d[w]);
    });
  }

  bool AnyCellStartsPattern() const {
    bool found = false;
    OfWords([&]<std::size_t N>() {
      const Mask<N> starts = Starts<N>();
      std::uint64_t any = 0;
      for (std::size_t w = 0; w < N; ++w) any |= starts[w];
      found = any != 0;
    });
    return found;
  }
  // Writes to `cells` (a mask of Words() words) the cells that start a pattern.
  void Starts(std::uint64_t* cells) const {
    OfWords([&]<std::size_t N>() {
      const Mask<N> starts = Starts<N>();
      for (std::size_t w = 0; w < N; ++w) cells[w] = starts[w];
    });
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

  [[gnu::always_inline]] static void SetJoin(std::uint64_t* mask, std::uint32_t bit, bool joins) {
    std::uint64_t& word = mask[bit >> 6];
    const std::uint32_t shift = bit & 63;
    word = (word & ~(std::uint64_t{1} << shift)) | (std::uint64_t{joins} << shift);
  }

  // The cells that join their Right neighbour, and their Top one.
  template <std::size_t N>
  void Joins(Mask<N>& right, Mask<N>& top) const {
    if (_joinAsSet) {
      right = Load<N>(_right.data());
      top = Load<N>(_top.data());
      return;
    }
    const Mask<N> any = Load<N>(_any.data());
    const Mask<N> composite = Load<N>(&_keyMasks[Composite * _words]);
    // A stack of several pieces joins any neighbour; a piece joins one of its own colour.
    const Mask<N> anyRight = After(any, 1), anyTop = After(any, _row);
    const Mask<N> compositeRight = After(composite, 1), compositeTop = After(composite, _row);
    for (std::size_t w = 0; w < N; ++w) {
      right[w] = (composite[w] & anyRight[w]) | (any[w] & compositeRight[w]);
      top[w] = (composite[w] & anyTop[w]) | (any[w] & compositeTop[w]);
    }
    for (std::uint32_t key = FirstColour; key <= _highestKey; ++key) {
      const Mask<N> colour = Load<N>(&_keyMasks[key * _words]);
      std::uint64_t present = 0;
      for (std::size_t w = 0; w < N; ++w) present |= colour[w];
      if (present == 0) continue;
      const Mask<N> colourRight = After(colour, 1), colourTop = After(colour, _row);
      for (std::size_t w = 0; w < N; ++w) {
        right[w] |= colour[w] & colourRight[w];
        top[w] |= colour[w] & colourTop[w];
      }
    }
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

  template <std::size_t N>
  Mask<N> Starts() const {
    Mask<N> right, top;
    Joins(right, top);
    const Mask<N> rightOfRight = After(right, 1), topOfTop = After(top, _row);
    const Mask<N> rightOfTop = After(right, _row), topOfRight = After(top, 1);
    Mask<N> found;
    for (std::size_t w = 0; w < N; ++w) {
      const std::uint64_t lines = (right[w] & rightOfRight[w]) | (top[w] & topOfTop[w]);
      const std::uint64_t squares = (right[w] & top[w] & (rightOfTop[w] | topOfRight[w])) |
                                    (rightOfTop[w] & topOfRight[w] & (right[w] | top[w]));
      found[w] = lines | squares;
    }
    return found;
  }

  std::uint32_t _width = 1;
  std::uint32_t _row = 0;
  std::uint32_t _words = 0;
  bool _joinAsSet = false;
  // Joined when asked: per key, its cells ([key * _words] on); the cells of any key but NotMatching; and the
  // highest key set so far.
  std::vector<std::uint64_t> _keyMasks;
  std::vector<std::uint64_t> _any;
  std::uint8_t _highestKey = FirstColour;
  // Joined as set: per bit, from _row on, the cell's key (the row before and the row after the board stay
  // NotMatching); and the cells that join their Right neighbour, and their Top one.
  std::vector<std::uint8_t> _keys;
  std::vector<std::uint64_t> _right;
  std::vector<std::uint64_t> _top;
};

}  // namespace tilvane::board
