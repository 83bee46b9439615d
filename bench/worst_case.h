#pragma once

#include <QString>

#include <filesystem>
#include <string>

#include "model/level_set.h"

namespace quilvo::bench {

// The largest pack a file can hold: levels 0..lastLevelIndex with every interior tile in a
// checkerboard whose phase flips from one level to the next, so that neighbouring levels differ
// in every interior tile, and a caption of 64 characters outside ASCII.
LevelSet WorstCasePack(int lastLevelIndex = 255);

// A fresh folder for the benchmark's files, removed with them afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Writes the pack as the editor saves it; aborts when that fails, as every figure would be void.
void WritePackFile(const std::filesystem::path& path, const LevelSet& levels);

inline QString ToQString(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

}  // namespace quilvo::bench
