#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "formats/file_error.h"
#include "formats/file_forms.h"
#include "formats/file_identity.h"
#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "model/level_set.h"

namespace quilvo {

// The longest caption, in bytes as stored, of a pack that can be saved: one level, in the largest
// payload that a file reads back whole.
inline constexpr std::size_t MaxCaptionBytes = MaxPayloadSize - LevelPackSize(0, 0);
static_assert(MaxCaptionBytes == 29967);

// The largest text that is read as a pack: far more than the text of any pack an .8xp can hold.
inline constexpr std::size_t MaxPackTextFileSize = 1 << 20;

// What reading a pack's file came to.
struct PackReading {
  enum class Outcome {
    Read,        // the pack is in the level set
    Unreadable,  // the file could not be read; nothing changed
    NotAPack,    // the file holds no level pack; nothing in the level set changed
  };
  Outcome outcome = Outcome::Read;
  // Unreadable: what went wrong, naming the file. NotAPack: why the data is no pack; for a text,
  // the line and what was expected there ("line 5: expected 18 characters of # and ., found 17").
  std::string error;
  // Read: what is wrong with a damaged .8xp file, for the user, or nothing when it is sound. A text
  // that is read is whole, so it is never damaged.
  std::optional<std::string> damage;
  // Read: for a Tiled map, what it held that a pack cannot and was left out, for the user ("Not
  // all of levels.tmx was read: …"), or nothing when it held nothing else.
  std::optional<std::string> leftOut;
  // Read and NotAPack: the identity of the file as it was read.
  FileIdentity identity;
};

// Reads the pack of the file at path into levels, in the form that its name tells (or form, when
// given): the caption, the
// last level index and slots 0..N, with level 0 current; slots above N keep their tiles. A text is
// read whole before anything in levels changes. loaded takes what the reader found in an .8xp file,
// and is emptied for a text. fileName (UTF-8) names the file in the damage warning.
PackReading ReadPackFile(const std::filesystem::path& path, std::string_view fileName,
                         LevelSet& levels, LoadedVariable& loaded,
                         std::optional<FileForm> form = std::nullopt);

// Bytes of the .8xp file that WritePackFile writes for a caption of captionBytes bytes as stored
// and last level index n.
std::size_t PackFileSize(std::size_t captionBytes, int n);

// Writes the caption and levels 0..LastLevelIndex in the form that path's name tells (or form, when
// given), replacing the
// file at path safely: on failure whatever was there is unchanged. An .8xp file holds the program
// that the file title names, and is refused before anything is written when the title gives no
// program name (ProgramNameRule says why); a text needs no such name. A Tiled map's tileset
// picture is written beside it first, unless the file there holds that picture already. written,
// when given, takes the identity of the file written (ReplaceFileContents).
[[nodiscard]] FileError WritePackFile(const std::filesystem::path& path, std::string_view fileTitle,
                                      const LevelSet& levels, FileIdentity* written = nullptr,
                                      std::optional<FileForm> form = std::nullopt);

}  // namespace quilvo
