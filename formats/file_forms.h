#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quilvo {

// The forms of the files that the editor and quilvo-pack read and write, each told by its name's
// extension in any case: the one table that both choose a form by.
enum class FileForm {
  Program,   // a TI-83 Plus program file holding the pack (.8xp)
  Text,      // the pack's text form (formats/pack_text.h)
  TiledMap,  // a map of the Tiled editor (formats/tiled_map.h)
  Picture,   // a PNG picture of levels, only written
};

struct FileFormInfo {
  FileForm form;
  std::string_view extension;  // with its dot
  bool holdsPack;              // read and written as a level pack
};

inline constexpr std::array<FileFormInfo, 4> FileForms = {{
    {FileForm::Program, ".8xp", true},
    {FileForm::Text, ".txt", true},
    {FileForm::TiledMap, ".tmx", true},
    {FileForm::Picture, ".png", false},
}};

// Whether a file name ends in the extension (with its dot), in any case.
bool HasExtension(std::string_view fileName, std::string_view extension);

std::string_view ExtensionOf(FileForm form);

// The form whose extension the name ends in, or nothing.
std::optional<FileForm> FormNamed(std::string_view fileName);

// The form a pack is read and written in under a name: the text for a name ending in .txt, a
// Tiled map for .tmx, the calculator's program file for every other name.
FileForm PackFormOf(std::string_view fileName);

// The form of a pack's file told by its first bytes, for a file whose name says nothing (the
// standard input, git's files of a merge): the text form's header, a Tiled map's XML, or else
// the calculator's file.
FileForm PackFormOfContents(std::string_view firstBytes);

}  // namespace quilvo
