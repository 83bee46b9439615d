#include "formats/pack_merge.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "formats/level_pack.h"

namespace quilvo {

namespace {
// One side's levels as the merge compares them: the record for telling levels apart, the tiles
// for their rows (the side's own, in its level set).
struct Side {
  std::optional<std::string> caption;  // none for a missing base
  std::vector<LevelRecord> records;
  std::vector<const LevelTiles*> tiles;
};

Side SideOf(const LevelSet& levels) {
  Side side{levels.Caption(), {}, {}};
  side.records.reserve(static_cast<std::size_t>(levels.LastLevelIndex()) + 1);
  side.tiles.reserve(static_cast<std::size_t>(levels.LastLevelIndex()) + 1);
  for (int j = 0; j <= levels.LastLevelIndex(); ++j) {
    side.records.push_back(PackLevelRecord(levels.Level(j)));
    side.tiles.push_back(&levels.Level(j));
  }
  return side;
}

// Levels [baseStart, baseEnd) of the base replaced by [sideStart, sideEnd) of a side.
struct Hunk {
  int baseStart, baseEnd, sideStart, sideEnd;
  int Growth() const { return (sideEnd - sideStart) - (baseEnd - baseStart); }
};

// The hunks that turn base into side: the levels outside a longest common subsequence.
std::vector<Hunk> Diff(const std::vector<LevelRecord>& base, const std::vector<LevelRecord>& side) {
  const int n = static_cast<int>(base.size());
  const int m = static_cast<int>(side.size());
  int prefix = 0;
  while (prefix < n && prefix < m && base[prefix] == side[prefix]) ++prefix;
  int suffix = 0;
  while (suffix < n - prefix && suffix < m - prefix &&
         base[n - 1 - suffix] == side[m - 1 - suffix]) {
    ++suffix;
  }
  const int rows = n - prefix - suffix;
  const int columns = m - prefix - suffix;
  // common[i][j]: the longest common subsequence of what follows base[prefix + i] and side[prefix
  // + j] in the middle.
  std::vector<std::uint16_t> common(static_cast<std::size_t>(rows + 1) * (columns + 1));
  const auto at = [&](int i, int j) -> std::uint16_t& {
    return common[static_cast<std::size_t>(i) * (columns + 1) + j];
  };
  for (int i = rows - 1; i >= 0; --i) {
    for (int j = columns - 1; j >= 0; --j) {
      at(i, j) = base[prefix + i] == side[prefix + j]
                     ? static_cast<std::uint16_t>(at(i + 1, j + 1) + 1)
                     : std::max(at(i + 1, j), at(i, j + 1));
    }
  }
  std::vector<Hunk> hunks;
  int i = 0, j = 0;
  std::optional<Hunk> open;
  const auto close = [&] {
    if (open) hunks.push_back({open->baseStart, prefix + i, open->sideStart, prefix + j});
    open.reset();
  };
  while (i < rows || j < columns) {
    if (i < rows && j < columns && base[prefix + i] == side[prefix + j]) {
      close();
      ++i;
      ++j;
      continue;
    }
    if (!open) open = Hunk{prefix + i, 0, prefix + j, 0};
    if (j < columns && (i == rows || at(i, j + 1) >= at(i + 1, j))) {
      ++j;
    } else {
      ++i;
    }
  }
  close();
  return hunks;
}

// Whether a hunk touches the same base levels as a range: ranges that share a level, insertions
// at one place, or an insertion inside a range. A change next to another is no conflict, as a
// level's heading line stands between them in the text form.
bool Overlaps(const Hunk& h, int start, int end) {
  const bool insertion = h.baseStart == h.baseEnd;
  if (insertion && start == end) return h.baseStart == start;
  if (insertion) return start < h.baseStart && h.baseStart < end;
  if (start == end) return h.baseStart < start && start < h.baseEnd;
  return std::max(h.baseStart, start) < std::min(h.baseEnd, end);
}

class LevelMerger {
 public:
  LevelMerger(const Side& base, const Side& ours, const Side& theirs)
      : base_(base), ours_(ours), theirs_(theirs) {}

  // The merged levels, with the conflicts' levels (counted from 1) in conflicts: the sides' own,
  // and those merged row by row, which live as long as the merger.
  std::vector<const LevelTiles*> Merge(std::vector<int>& conflicts) {
    std::vector<std::pair<Hunk, bool>> hunks;  // true for ours
    for (const Hunk& h : Diff(base_.records, ours_.records)) hunks.push_back({h, true});
    for (const Hunk& h : Diff(base_.records, theirs_.records)) hunks.push_back({h, false});
    std::stable_sort(hunks.begin(), hunks.end(), [](const auto& a, const auto& b) {
      return a.first.baseStart < b.first.baseStart;
    });

    std::vector<const LevelTiles*> merged;
    int baseDone = 0;    // base levels before this are merged
    int oursGrowth = 0;  // what ours' hunks before the cluster added
    int theirsGrowth = 0;
    for (std::size_t k = 0; k < hunks.size();) {
      // A cluster: the hunks that overlap, from both sides.
      int start = hunks[k].first.baseStart;
      int end = hunks[k].first.baseEnd;
      int oursInside = 0, theirsInside = 0;
      bool oursChanged = false, theirsChanged = false;
      std::size_t next = k;
      while (next < hunks.size() && (next == k || Overlaps(hunks[next].first, start, end))) {
        const auto& [h, ours] = hunks[next];
        start = std::min(start, h.baseStart);
        end = std::max(end, h.baseEnd);
        (ours ? oursInside : theirsInside) += h.Growth();
        (ours ? oursChanged : theirsChanged) = true;
        ++next;
      }
      for (int b = baseDone; b < start; ++b) merged.push_back(base_.tiles[b]);
      const Span oursSpan{start + oursGrowth, end + oursGrowth + oursInside};
      const Span theirsSpan{start + theirsGrowth, end + theirsGrowth + theirsInside};
      if (!theirsChanged) {
        Append(merged, ours_, oursSpan);
      } else if (!oursChanged) {
        Append(merged, theirs_, theirsSpan);
      } else {
        MergeBoth(merged, start, end, oursSpan, theirsSpan, conflicts);
      }
      baseDone = end;
      oursGrowth += oursInside;
      theirsGrowth += theirsInside;
      k = next;
    }
    for (int b = baseDone; b < static_cast<int>(base_.tiles.size()); ++b) {
      merged.push_back(base_.tiles[b]);
    }
    return merged;
  }

 private:
  struct Span {
    int start, end;
    int Size() const { return end - start; }
  };
  const Side& base_;
  const Side& ours_;
  const Side& theirs_;

  // Levels merged row by row, where the merge points to them.
  std::deque<LevelTiles> rowMerged_;

  static void Append(std::vector<const LevelTiles*>& merged, const Side& side, Span span) {
    merged.insert(merged.end(), side.tiles.begin() + span.start, side.tiles.begin() + span.end);
  }

  // Levels that both sides changed: the same on both is taken; as many levels on each side as in
  // the base are merged row by row; anything else is a conflict that keeps ours.
  void MergeBoth(std::vector<const LevelTiles*>& merged, int start, int end, Span ours, Span theirs,
                 std::vector<int>& conflicts) {
    const bool same =
        std::equal(ours_.records.begin() + ours.start, ours_.records.begin() + ours.end,
                   theirs_.records.begin() + theirs.start, theirs_.records.begin() + theirs.end);
    if (same) return Append(merged, ours_, ours);
    if (ours.Size() == end - start && theirs.Size() == end - start) {
      for (int k = 0; k < end - start; ++k) {
        const std::optional<LevelTiles> rows =
            MergeRows(*base_.tiles[start + k], *ours_.tiles[ours.start + k],
                      *theirs_.tiles[theirs.start + k]);
        if (!rows) {
          conflicts.push_back(static_cast<int>(merged.size()) + 1);
          merged.push_back(ours_.tiles[ours.start + k]);
        } else {
          merged.push_back(&rowMerged_.emplace_back(*rows));
        }
      }
      return;
    }
    // Where ours removed what theirs changed, the conflict is named by the level that follows.
    const int first = static_cast<int>(merged.size()) + 1;
    for (int k = 0; k < std::max(ours.Size(), 1); ++k) conflicts.push_back(first + k);
    Append(merged, ours_, ours);
  }

  // One level merged row by row, or nothing when a row changed differently on both sides.
  static std::optional<LevelTiles> MergeRows(const LevelTiles& base, const LevelTiles& ours,
                                             const LevelTiles& theirs) {
    LevelTiles merged = base;
    for (int row = 1; row <= InteriorRows; ++row) {
      const auto first = static_cast<std::ptrdiff_t>(row * GridColumns + 1);
      const auto range = [&](const LevelTiles& t) {
        return std::span<const TileColour>(t.data() + first, InteriorColumns);
      };
      // Any colour but blank is painted, as a file keeps it.
      const auto same = [](std::span<const TileColour> a, std::span<const TileColour> b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](TileColour x, TileColour y) {
          return (x == BlankColour) == (y == BlankColour);
        });
      };
      const bool oursKept = same(range(ours), range(base));
      const bool theirsKept = same(range(theirs), range(base));
      if (!oursKept && !theirsKept && !same(range(ours), range(theirs))) return std::nullopt;
      const LevelTiles& taken = oursKept ? theirs : ours;
      std::copy_n(taken.begin() + first, InteriorColumns, merged.begin() + first);
    }
    return merged;
  }
};
}  // namespace

PackMergeResult MergePacks(const LevelSet* base, const LevelSet& ours, const LevelSet& theirs) {
  const Side baseSide = base ? SideOf(*base) : Side{};
  const Side oursSide = SideOf(ours);
  const Side theirsSide = SideOf(theirs);

  PackMergeResult result;
  std::vector<int> conflicts;
  LevelMerger merger(baseSide, oursSide, theirsSide);
  const std::vector<const LevelTiles*> merged = merger.Merge(conflicts);

  // The caption: a line like any other.
  std::string caption = ours.Caption();
  if (oursSide.caption == baseSide.caption) {
    caption = theirs.Caption();
  } else if (theirsSide.caption != baseSide.caption && ours.Caption() != theirs.Caption()) {
    result.captionConflict = true;
  }

  // No pack holds more levels than its slots, or none at all (each side removed what the other
  // kept): the merge then keeps ours whole.
  if (merged.empty() || merged.size() > static_cast<std::size_t>(LevelSlotCount)) {
    result.unmergeable = true;
    result.levels = ours;
    result.levels.SetCurrentLevel(0);
    return result;
  }
  result.conflictLevels = std::move(conflicts);
  result.levels.SetCaption(caption);
  result.levels.SetLastLevelIndex(static_cast<int>(merged.size()) - 1);
  for (std::size_t j = 0; j < merged.size(); ++j) {
    result.levels.SetLevel(static_cast<int>(j), *merged[j]);
  }
  result.levels.SetCurrentLevel(0);
  return result;
}

}  // namespace quilvo
