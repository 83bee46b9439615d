#include "formats/pack_file.h"

#include <span>

#include "formats/file_damage.h"
#include "formats/file_forms.h"
#include "formats/file_reading.h"
#include "formats/level_pack.h"
#include "formats/messages.h"
#include "formats/pack_text.h"
#include "formats/safe_file.h"

namespace quilvo {

namespace {

PackReading ReadPackText(const std::filesystem::path& path, LevelSet& levels) {
  PackReading reading;
  std::string text;
  if (const FileError error =
          ReadFileStart(path, MaxPackTextFileSize + 1, text, &reading.identity)) {
    reading.outcome = PackReading::Outcome::Unreadable;
    reading.error = *error;
    return reading;
  }
  if (text.size() > MaxPackTextFileSize) {
    reading.outcome = PackReading::Outcome::NotAPack;
    reading.error =
        FillIn(Translate("it is larger than the text of any level pack (over %1 bytes)"),
               {std::to_string(MaxPackTextFileSize)});
    return reading;
  }
  PackTextResult read = PackFromText(text);
  if (!read.levels) {
    reading.outcome = PackReading::Outcome::NotAPack;
    reading.error = std::move(read.error);
    return reading;
  }
  // Handed over as the calculator's file is read: slots above the last level keep their tiles.
  const LevelSet& fresh = *read.levels;
  levels.SetCaption(fresh.Caption());
  levels.SetLastLevelIndex(fresh.LastLevelIndex());
  for (int j = 0; j <= fresh.LastLevelIndex(); ++j) levels.SetLevel(j, fresh.Level(j));
  levels.SetCurrentLevel(0);
  return reading;
}

}  // namespace

namespace {
// A pack's file is in one of two forms, told by its name (PackFormOf).
bool IsPackTextFile(const std::filesystem::path& path) {
  return PackFormOf(path.filename().string()) == FileForm::Text;
}
}  // namespace

PackReading ReadPackFile(const std::filesystem::path& path, std::string_view fileName,
                         LevelSet& levels, LoadedVariable& loaded) {
  if (IsPackTextFile(path)) {
    loaded = LoadedVariable{};
    return ReadPackText(path, levels);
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
  return VariableFileSize(LevelPackSize(captionBytes, n));
}

FileError WritePackFile(const std::filesystem::path& path, std::string_view fileTitle,
                        const LevelSet& levels, FileIdentity* written) {
  if (IsPackTextFile(path)) {
    const std::string text = PackToText(levels);
    return ReplaceFileContents(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        {.written = written});
  }
  return WriteVar(path, fileTitle, EncodeLevelPack(levels), written);
}

}  // namespace quilvo
