/*
 * Chooses a file's form from the extension table or from its first bytes, with Program as the
 * fallback for packs that nothing else claims.
 */
#include "formats/file_forms.h"

#include <algorithm>

#include "formats/pack_text.h"

namespace quilvo {

bool HasExtension(std::string_view fileName, std::string_view extension) {
  // Without this, the iterator below would start before the beginning of the name.
  if (fileName.size() < extension.size()) return false;
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(extension.begin(), extension.end(), fileName.end() - extension.size(),
                    [&](char a, char b) { return lower(a) == lower(b); });
}

std::string_view ExtensionOf(FileForm form) {
  for (const FileFormInfo& info : FileForms) {
    if (info.form == form) return info.extension;
  }
  return {};
}

std::optional<FileForm> FormNamed(std::string_view fileName) {
  for (const FileFormInfo& info : FileForms) {
    if (HasExtension(fileName, info.extension)) return info.form;
  }
  return std::nullopt;
}

FileForm PackFormOf(std::string_view fileName) {
  const std::optional<FileForm> form = FormNamed(fileName);
  // A .png name is Picture in the table but holds no pack, so it gives Program here.
  return form == FileForm::Text || form == FileForm::TiledMap ? *form : FileForm::Program;
}

FileForm PackFormOfContents(std::string_view firstBytes) {
  // A byte order mark would otherwise hide the header or the '<'.
  if (firstBytes.starts_with("\xEF\xBB\xBF")) firstBytes.remove_prefix(3);
  if (firstBytes.starts_with(PackTextHeader)) return FileForm::Text;
  if (firstBytes.starts_with("<")) return FileForm::TiledMap;
  return FileForm::Program;
}

}  // namespace quilvo
