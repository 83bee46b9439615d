/*
 * Reads a level pack from a text, a Tiled map or a calculator variable file, and writes it in the
 * same forms; the caller's form decides, or else the file's name. The two text forms are parsed
 * into a level set of their own, which HandOver copies to the caller's once parsing has succeeded,
 * while a variable file is decoded straight into the caller's. Reading reports failure through
 * PackReading's outcome and error, writing through the FileError returned.
 */
#include "formats/pack_file.h"

#include <algorithm>
#include <span>

#include "formats/file_damage.h"
#include "formats/file_forms.h"
#include "formats/file_reading.h"
#include "formats/level_pack.h"
#include "formats/messages.h"
#include "formats/pack_text.h"
#include "formats/png_file.h"
#include "formats/safe_file.h"
#include "formats/tiled_map.h"

namespace quilvo {

namespace {

// Reads the whole file, at most limit bytes, or says why not in reading.
bool ReadWhole(const std::filesystem::path& path, std::size_t limit, std::string& text,
               PackReading& reading) {
  // Asks for one byte past the limit, so that a file of exactly limit bytes passes and a longer
  // one shows by its size: with a limit of 1048576, a read of 1048577 bytes is refused. The
  // identity is taken here, before the content is judged, so a refusal as NotAPack carries it too.
  if (const FileError error = ReadFileStart(path, limit + 1, text, &reading.identity)) {
    reading.outcome = PackReading::Outcome::Unreadable;
    reading.error = *error;
    return false;
  }
  if (text.size() > limit) {
    reading.outcome = PackReading::Outcome::NotAPack;
    reading.error =
        FillIn(Translate("it is larger than the text of any level pack (over %1 bytes)"),
               {std::to_string(limit)});
    return false;
  }
  return true;
}

// Hands a pack read whole over as the calculator's file is read: slots above the last level keep
// their tiles.
void HandOver(const LevelSet& fresh, LevelSet& levels) {
  levels.SetCaption(fresh.Caption());
  levels.SetLastLevelIndex(fresh.LastLevelIndex());
  // The last level index is itself a level: an index of 2 copies slots 0, 1 and 2.
  for (int j = 0; j <= fresh.LastLevelIndex(); ++j) levels.SetLevel(j, fresh.Level(j));
  levels.SetCurrentLevel(0);
}

PackReading ReadTiledMap(const std::filesystem::path& path, std::string_view fileName,
                         LevelSet& levels) {
  PackReading reading;
  std::string xml;
  if (!ReadWhole(path, MaxTiledMapFileSize, xml, reading)) return reading;
  TiledMapResult read = PackFromTiledMap(xml);
  // Returning here leaves levels untouched, as only HandOver changes it.
  if (!read.levels) {
    reading.outcome = PackReading::Outcome::NotAPack;
    reading.error = std::move(read.error);
    return reading;
  }
  HandOver(*read.levels, levels);
  if (!read.leftOut.empty()) {
    std::string clauses;
    for (const std::string& clause : read.leftOut) {
      if (!clauses.empty()) clauses += Translate("; ");
      clauses += clause;
    }
    // TRANSLATORS: %2 lists what a Tiled map held that a level pack cannot hold.
    reading.leftOut = FillIn(Translate("Not all of %1 was read, as a level pack cannot hold it. "
                                       "Left out: %2."),
                             {fileName, clauses});
  }
  return reading;
}

PackReading ReadPackText(const std::filesystem::path& path, LevelSet& levels) {
  PackReading reading;
  std::string text;
  if (!ReadWhole(path, MaxPackTextFileSize, text, reading)) return reading;
  PackTextResult read = PackFromText(text);
  if (!read.levels) {
    reading.outcome = PackReading::Outcome::NotAPack;
    reading.error = std::move(read.error);
    return reading;
  }
  HandOver(*read.levels, levels);
  return reading;
}

// Writes the tileset's picture beside a map, unless the file there holds it already: saving a
// map again leaves the picture's file as it was.
FileError WriteTilesetPicture(const std::filesystem::path& mapPath) {
  const std::filesystem::path picturePath =
      mapPath.parent_path() / TiledTilesetFileName(mapPath.filename().string());
  Bytes png;
  if (FileError error = EncodePng(TiledTilesetPicture(), png)) return error;
  std::string present;
  // Asks for one byte more than the new picture has, so that a longer file beginning with the same
  // bytes compares unequal. A read that fails, as when there is no file yet, goes on to the write
  // below.
  if (!ReadFileStart(picturePath, png.size() + 1, present) &&
      std::equal(present.begin(), present.end(), png.begin(), png.end(),
                 [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
    return std::nullopt;
  }
  return ReplaceFileContents(picturePath, png);
}

// The form of a pack's file: told by its name.
FileForm PackFormOfPath(const std::filesystem::path& path) {
  return PackFormOf(path.filename().string());
}

}  // namespace

PackReading ReadPackFile(const std::filesystem::path& path, std::string_view fileName,
                         LevelSet& levels, LoadedVariable& loaded, std::optional<FileForm> form) {
  switch (form.value_or(PackFormOfPath(path))) {
    case FileForm::Text:
      // Drops what an earlier variable file left in loaded, so that the caller does not take it
      // for this pack's.
      loaded = LoadedVariable{};
      return ReadPackText(path, levels);
    case FileForm::TiledMap:
      loaded = LoadedVariable{};
      return ReadTiledMap(path, fileName, levels);
    // Both forms go on to the variable file code below.
    case FileForm::Program:
    case FileForm::Picture:
      break;
  }
  PackReading reading;
  if (const FileError error = ReadVar(path, loaded, &reading.identity)) {
    reading.outcome = PackReading::Outcome::Unreadable;
    reading.error = *error;
    return reading;
  }
  if (!DecodeLevelPack(loaded.LoadedData(), levels)) {
    reading.outcome = PackReading::Outcome::NotAPack;
    reading.error = Translate("no level pack signature at the start of its data");
    return reading;
  }
  levels.SetCurrentLevel(0);
  // A damaged file is read all the same, and the user is told.
  reading.damage = DamageWarning(loaded, fileName);
  return reading;
}

std::size_t PackFileSize(std::size_t captionBytes, int n) {
  // n is the last level's index, so 0 means one level. The pack's size is the payload from which
  // the file's size follows.
  return VariableFileSize(LevelPackSize(captionBytes, n));
}

FileError WritePackFile(const std::filesystem::path& path, std::string_view fileTitle,
                        const LevelSet& levels, FileIdentity* written,
                        std::optional<FileForm> form) {
  // Only this write takes written, so for a Tiled map it identifies the map and not its picture.
  // The span views text without copying it, so text must last until the call returns.
  const auto writeText = [&](const std::string& text) {
    return ReplaceFileContents(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        {.written = written});
  };
  switch (form.value_or(PackFormOfPath(path))) {
    case FileForm::Text:
      return writeText(PackToText(levels));
    case FileForm::TiledMap:
      // When the picture cannot be written, the save ends with the map's file untouched; when the
      // map fails after it, the new picture stays.
      if (FileError error = WriteTilesetPicture(path)) return error;
      return writeText(PackToTiledMap(levels, TiledTilesetFileName(path.filename().string())));
    case FileForm::Program:
    case FileForm::Picture:
      break;
  }
  return WriteVar(path, fileTitle, EncodeLevelPack(levels), written);
}

}  // namespace quilvo
