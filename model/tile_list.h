#pragma once

#include <array>
#include <cassert>

#include "model/level_set.h"

namespace quilvo {

// Tile index of a row (0..10) and column (0..19).
constexpr int TileAt(int row, int column) { return GridColumns * row + column; }
constexpr int TileRow(int tile) { return tile / GridColumns; }
constexpr int TileColumn(int tile) { return tile % GridColumns; }

// Interior tiles of one level, each at most once, in the order the function that made the list
// states. Room for all 162 is held inline, so making a list allocates nothing and a copy is one
// block of memory. The members have the standard containers' names, so that a list works with
// range-for and the algorithms, and converts to std::span<const int>.
class TileList {
 public:
  using value_type = int;
  using const_iterator = const int*;
  using iterator = const_iterator;  // read-only; lists grow only at the end

  static constexpr int Capacity = InteriorTileCount;

  // The caller keeps to Capacity tiles, which holds for tiles that are distinct and interior.
  constexpr void push_back(int tile) {
    assert(size_ < Capacity);
    tiles_[size_++] = tile;
  }

  constexpr const int* data() const { return tiles_.data(); }
  constexpr int size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const_iterator begin() const { return tiles_.data(); }
  constexpr const_iterator end() const { return tiles_.data() + size_; }
  constexpr int operator[](int i) const { return tiles_[i]; }

  friend constexpr bool operator==(const TileList& a, const TileList& b) {
    if (a.size_ != b.size_) return false;
    for (int i = 0; i < a.size_; ++i) {
      if (a.tiles_[i] != b.tiles_[i]) return false;
    }
    return true;
  }

 private:
  std::array<int, Capacity> tiles_{};
  int size_ = 0;
};

}  // namespace quilvo
