#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "formats/file_error.h"
#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "model/level_set.h"

namespace quilvo {

// The longest caption, in bytes as stored, of a pack that can be saved: one level, in the largest
// payload that a file reads back whole.
inline constexpr std::size_t MaxCaptionBytes = MaxPayloadSize - LevelPackSize(0, 0);
static_assert(MaxCaptionBytes == 29967);

// What reading a pack's file came to.
struct PackReading {
  enum class Outcome {
    Read,        // the pack is in the level set
    Unreadable,  // the file could not be read; nothing changed
    NotAPack,    // the file holds no level pack; nothing in the level set changed
  };
  Outcome outcome = Outcome::Read;
  // Unreadable: what went wrong, naming the file. NotAPack: why the data is no pack.
  std::string error;
  // Read: what is wrong with a damaged file, for the user, or nothing when it is sound.
  std::optional<std::string> damage;
};

// Reads the pack of the file at path into levels: the caption, the last level index and slots
// 0..N, with level 0 current; slots above N keep their tiles. loaded takes what the reader found in
// the file. fileName (UTF-8) names the file in the damage warning.
PackReading ReadPackFile(const std::filesystem::path& path, std::string_view fileName,
                         LevelSet& levels, LoadedVariable& loaded);

// Bytes of the file that WritePackFile writes for a caption of captionBytes bytes as stored and
// last level index n.
std::size_t PackFileSize(std::size_t captionBytes, int n);

// Writes the caption and levels 0..LastLevelIndex as the program that the file title names,
// replacing the file at path safely: on failure whatever was there is unchanged.
[[nodiscard]] FileError WritePackFile(const std::filesystem::path& path, std::string_view fileTitle,
                                      const LevelSet& levels);

}  // namespace quilvo
