#include "formats/pack_file.h"

#include "formats/file_damage.h"
#include "formats/level_pack.h"

namespace quilvo {

PackReading ReadPackFile(const std::filesystem::path& path, std::string_view fileName,
                         LevelSet& levels, LoadedVariable& loaded) {
  PackReading reading;
  if (const FileError error = ReadVar(path, loaded)) {
    reading.outcome = PackReading::Outcome::Unreadable;
    reading.error = *error;
    return reading;
  }
  if (!DecodeLevelPack(loaded.LoadedData(), levels)) {
    reading.outcome = PackReading::Outcome::NotAPack;
    reading.error = "no level pack signature at the start of its data";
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
                        const LevelSet& levels) {
  return WriteVar(path, fileTitle, EncodeLevelPack(levels));
}

}  // namespace quilvo
