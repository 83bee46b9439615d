/*
 * Gives the fuzz targets yes-or-no checks on text and packs, a scratch folder, and a reading of a
 * file by libtifiles as plain C++ values. The checks only return a verdict, which the caller wraps
 * in REQUIRE, whereas a failed write aborts here. A target starts the library, writes its file
 * under the work folder and hands over the path; the folder's path is kept between calls.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstring>
#include <system_error>

// The library's C headers use C's restrict, which C++ spells __restrict.
#define restrict __restrict
#include "formats/latin1.h"

#include <tifiles.h>
#undef restrict

#include <glib.h>

namespace quilvo::fuzz {

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8Character c = FirstUtf8Character(text);
    // A zero length means no valid character starts here; going on would remove nothing and loop
    // for ever.
    if (c.length == 0) return false;
    text.remove_prefix(c.length);
  }
  return true;
}

bool SamePack(const LevelSet& a, const LevelSet& b) {
  // Equal last indexes are settled first, so that the loop over a's levels stays within b's too.
  if (a.Caption() != b.Caption() || a.LastLevelIndex() != b.LastLevelIndex()) return false;
  for (int j = 0; j <= a.LastLevelIndex(); ++j) {
    if (a.Level(j) != b.Level(j)) return false;
  }
  return true;
}

bool HoldsOnlyBlankAndPaintedInterior(const LevelSet& levels) {
  for (int j = 0; j <= levels.LastLevelIndex(); ++j) {
    const LevelTiles& tiles = levels.Level(j);
    for (int tile = 0; tile < TileCount; ++tile) {
      if (tiles[tile] != BlankColour && !(IsInteriorTile(tile) && tiles[tile] == PaintedColour)) {
        return false;
      }
    }
  }
  return true;
}

namespace fs = std::filesystem;

namespace {

// Never freed: the exit handler that removes the folder still needs it.
const fs::path* workFolder = nullptr;

void RemoveWorkFolder() {
  std::error_code ec;
  // With an error code a failed removal is ignored; an exception leaving an exit handler would end
  // the process.
  fs::remove_all(*workFolder, ec);
}

void IgnoreLog(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

const fs::path& WorkFolder() {
  if (workFolder == nullptr) {
    workFolder = new fs::path(fs::temp_directory_path() /
                              ("quilvo-fuzz-" + std::to_string(static_cast<long>(getpid()))));
    fs::create_directories(*workFolder);
    std::atexit(RemoveWorkFolder);
  }
  return *workFolder;
}

void WriteFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  REQUIRE(file != nullptr);
  REQUIRE(size == 0 || std::fwrite(data, 1, size, file) == size);
  // Buffered bytes may reach the disk only on closing, so a late write error shows up here.
  REQUIRE(std::fclose(file) == 0);
}

void StartTiLibrary() {
  // The library logs every file it refuses; most fuzzed files are refused.
  g_log_set_default_handler(IgnoreLog, nullptr);
  tifiles_library_init();
}

std::optional<TiLibraryFile> ReadWithTiLibrary(const fs::path& path) {
  FileContent* content = tifiles_content_create_regular(CALC_TI83P);
  REQUIRE(content != nullptr);
  // On failure the library frees the content itself.
  if (tifiles_file_read_regular(path.c_str(), content) != 0) return std::nullopt;

  TiLibraryFile file;
  file.ti83Plus = content->model == CALC_TI83P;
  file.entries = content->num_entries;
  file.checksum = content->checksum;
  file.storedChecksum = content->stored_checksum;
  if (content->num_entries > 0) {
    const VarEntry* entry = content->entries[0];
    file.type = entry->type;
    // A name that fills its field has no closing zero, so the search is bounded by the field's
    // size.
    file.name.assign(entry->name, entry->name + strnlen(entry->name, sizeof entry->name));
    file.data.assign(entry->data, entry->data + entry->size);
  }
  // The name and data were copied out above, because this frees the entries they came from.
  tifiles_content_delete_regular(content);
  return file;
}

}  // namespace quilvo::fuzz
