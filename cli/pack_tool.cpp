#include "cli/pack_tool.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "formats/file_damage.h"
#include "formats/file_forms.h"
#include "formats/file_reading.h"
#include "formats/latin1.h"
#include "formats/level_picture.h"
#include "formats/messages.h"
#include "formats/pack_file.h"
#include "formats/pack_merge.h"
#include "formats/pack_text.h"
#include "formats/png_file.h"
#include "formats/program_name.h"
#include "formats/safe_file.h"
#include "quilvo_version.h"

namespace quilvo {

namespace {
namespace fs = std::filesystem;

constexpr std::string_view ProgramName = "quilvo-pack";

constexpr const char* Usage = Untranslated(
    R"(Usage: quilvo-pack convert [--scale N] IN OUT
       quilvo-pack merge BASE OURS THEIRS
       quilvo-pack check FILE...
       quilvo-pack info FILE
       quilvo-pack --help | --version

Checks, converts and merges level packs of Quilvo, a game for the TI-83 Plus: the calculator's
program files (.8xp), their text form (.txt) and maps of the Tiled editor (.tmx), one pack a
file, told apart by their names.

Commands:
  convert IN OUT  Converts the pack IN (.8xp, .txt or .tmx) to OUT: an .8xp, a .txt, a .tmx
                  (with its tileset's picture, NAME-tiles.png, beside it), or a .png
                  picture (a pack of one level gives the level, a larger one a sheet of all
                  levels, 8 a row, numbered). An .8xp holds the program that OUT's name names:
                  1 to 8 letters A-Z and digits 0-9, starting with a letter. OUT is written only
                  when all went well, and a damaged IN is refused. An IN of - is the
                  standard input, in any form; an OUT of - writes the text form to the
                  standard output (as a git diff driver's textconv takes it).
    --scale N     Pixels a tile of a .png, 1 to 32 (default 8).
  merge BASE OURS THEIRS
                  A merge driver for git: writes to OURS, in its own form (.8xp or .txt),
                  the merge of the changes from BASE to OURS and to THEIRS, row by row of
                  each level, each file's form told by its contents. A conflict keeps
                  OURS's level, is named by its level's number on the standard error, and
                  gives exit status 1. An empty BASE is none (both sides added the pack).
  check FILE...   One line a file: sound, damaged, or not a level pack, and why.
  info FILE       The caption, the number of levels, the size as an .8xp file, and whether
                  that fits the RAM a TI-83 Plus has free.

Exit status: 0 when every file is sound and all is done; 1 when a file is damaged or a
merge has conflicts; 2 for a usage error, or a file that is no level pack, cannot be read
or cannot be written.
)");

// Parts of a command line.
struct Arguments {
  // The command's own name comes first, so its files start at index 1.
  std::vector<std::string> operands;
  // Kept as typed and turned into a number by Convert; empty means the option was not given, which
  // lets the other commands refuse it.
  std::optional<std::string> scale;
  bool help = false;
  bool version = false;
  std::string error;  // a usage error
};

Arguments Parse(std::span<const std::string> arguments) {
  Arguments parsed;
  bool optionsEnd = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (optionsEnd || argument.size() < 2 || argument[0] != '-') {
      parsed.operands.push_back(argument);
    } else if (argument == "--") {
      optionsEnd = true;
    } else if (argument == "--help" || argument == "-h") {
      parsed.help = true;
    } else if (argument == "--version") {
      parsed.version = true;
    } else if (argument == "--scale" || argument.starts_with("--scale=")) {
      if (argument == "--scale" && i + 1 == arguments.size()) {
        parsed.error = Translate("--scale needs a number of pixels");
      } else {
        parsed.scale = argument == "--scale" ? arguments[++i] : argument.substr(8);
      }
    } else if (parsed.error.empty()) {
      parsed.error = FillIn(Translate("unknown option %1"), {argument});
    }
  }
  return parsed;
}

int UsageError(std::ostream& err, const std::string& reason) {
  err << ProgramName << ": " << reason << "\n\n" << Translate(Usage);
  return PackToolTrouble;
}

int Refuse(std::ostream& err, const std::string& reason, int status = PackToolTrouble) {
  err << ProgramName << ": " << reason << '\n';
  return status;
}

// 5481 as "5,481", with the language's own separator. Built a character at a time: GCC 12 at -O3
// warns wrongly about insert().
std::string Thousands(std::size_t n) {
  // TRANSLATORS: what goes between the thousands of a number: "5,481".
  const std::string separator = Translate(",");
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

// one or many as n asks, %1 the number with its thousands grouped.
std::string Counted(const char* one, const char* many, std::size_t n) {
  return FillIn(TranslatePlural(one, many, n), {Thousands(n)});
}

// The faults of a damaged file on one line: "its checksum does not match its contents; ...".
std::string FaultsLine(const LoadedVariable& loaded) {
  std::string line;
  for (const std::string& fault : DamageFaults(loaded)) {
    if (!line.empty()) line += Translate("; ");
    line += fault;
  }
  return line;
}

// A pack read from a file named on the command line.
struct ReadPack {
  PackReading reading;
  LevelSet levels;
  // Kept beside the reading because FaultsLine draws the wording of the faults from it.
  LoadedVariable loaded;
};

ReadPack Read(const std::string& name, std::optional<FileForm> form = std::nullopt) {
  ReadPack pack;
  const fs::path path(name);
  pack.reading = ReadPackFile(path, path.filename().string(), pack.levels, pack.loaded, form);
  return pack;
}

// The form of a file told by its first bytes, for a name that tells nothing.
FileForm FormOfContents(const std::string& name) {
  std::string start;
  if (ReadFileStart(name, 64, start)) return FileForm::Program;  // the reading then says why
  return PackFormOfContents(start);
}

// Standard input kept as a file of the form its first bytes say (PackFormOfContents), in a folder
// of this process's own that goes with it: the one reader of files then judges it, a damaged one
// included.
class StandardInputFile {
 public:
  explicit StandardInputFile(std::istream& in) {
    std::string folder = (fs::temp_directory_path() / "quilvo-pack-XXXXXX").string();
    if (!mkdtemp(folder.data())) return;
    folder_ = folder;
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    path_ = folder_ / ("stdin" + std::string(ExtensionOf(PackFormOfContents(bytes))));
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~StandardInputFile() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
  }
  StandardInputFile(const StandardInputFile&) = delete;
  StandardInputFile& operator=(const StandardInputFile&) = delete;

  // Empty when no folder could be made.
  const fs::path& Path() const { return path_; }

 private:
  fs::path folder_;
  fs::path path_;
};

// What a reading that gave no pack says after the file's name ("cannot be read: …", "not a level
// pack: …"), or nothing when it gave one: the one reading of the outcome for every command.
std::optional<std::string> ReadTrouble(const PackReading& reading) {
  switch (reading.outcome) {
    case PackReading::Outcome::Unreadable:
      return FillIn(Translate("cannot be read: %1"), {reading.error});
    case PackReading::Outcome::NotAPack:
      return FillIn(Translate("not a level pack: %1"), {reading.error});
    case PackReading::Outcome::Read:
      break;
  }
  return std::nullopt;
}

// The form a file's name asks for, or nothing.
std::optional<FileForm> FormOf(const fs::path& path) { return FormNamed(path.filename().string()); }

// Whether two names lead to one file (through links, or as hard links).
bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

// Why OUT may not be written, or nothing: end, the file that OUT's links end at, is the one
// written, so its own name must ask for OUT's form, and when it is IN, the form must be IN's, or
// the pack would be lost.
std::optional<std::string> OutRefusal(const std::string& in, const std::string& out,
                                      const fs::path& end) {
  if (FormOf(end) != FormOf(out)) {
    return FillIn(
        Translate("cannot write %1: it is a link to %2, whose name asks for another form"),
        {out, end.string()});
  }
  if (SameFile(in, end) && FormOf(end) != FormOf(in)) {
    return FillIn(Translate("cannot write %1: it is %2 under another name, and writing it in "
                            "another form would destroy the pack"),
                  {out, in});
  }
  return std::nullopt;
}

int Convert(const Arguments& arguments, std::istream& input, std::ostream& output,
            std::ostream& err) {
  if (arguments.operands.size() != 3) return UsageError(err, Translate("convert takes IN and OUT"));
  const std::string& in = arguments.operands[1];
  const std::string& out = arguments.operands[2];
  const std::string outName = fs::path(out).filename().string();
  const bool picture = FormOf(out) == FileForm::Picture;
  const bool toOutput = out == "-";  // the text form, on the standard output
  if (!FormOf(out) && !toOutput) {
    return UsageError(err,
                      FillIn(Translate("OUT must end in .8xp, .txt, .tmx or .png: %1"), {out}));
  }
  int scale = DefaultTileSize;
  if (arguments.scale) {
    if (!picture) return UsageError(err, Translate("--scale is for a .png OUT only"));
    const std::string& text = *arguments.scale;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc() || end != text.data() + text.size() || !IsValidTileSize(scale)) {
      return UsageError(err,
                        FillIn(Translate("--scale takes a number of pixels from 1 to %1, not %2"),
                               {std::to_string(MaxTileSize), text}));
    }
  }
  if (FormOf(in) == FileForm::Picture) {
    return Refuse(
        err, FillIn(Translate("cannot read %1: a pack is read from an .8xp, a .txt or a .tmx file"),
                    {in}));
  }

  // All in memory first: when OUT is IN under another name, IN stays as it was until the new
  // content is complete.
  std::optional<StandardInputFile> standardInput;
  if (in == "-") {
    standardInput.emplace(input);
    if (standardInput->Path().empty()) {
      return Refuse(err, Translate("cannot read the standard input: no folder for it can be made"));
    }
  }
  const ReadPack pack = Read(standardInput ? standardInput->Path().string() : in);
  if (const std::optional<std::string> trouble = ReadTrouble(pack.reading)) {
    return Refuse(err, FillIn(Translate("%1: %2"), {in, *trouble}));
  }
  if (pack.reading.damage) {
    return Refuse(err,
                  FillIn(Translate("%1 is damaged: %2. Nothing was written; open it in the editor "
                                   "to check its levels, and save it from there."),
                         {in, FaultsLine(pack.loaded)}),
                  PackToolDamaged);
  }
  if (toOutput) {
    output << PackToText(pack.levels);
    return PackToolSuccess;
  }
  fs::path end;
  if (const FileError error = FollowLinksToFile(out, end)) return Refuse(err, *error);
  if (const std::optional<std::string> refusal = OutRefusal(in, out, end)) {
    return Refuse(err, *refusal);
  }
  // What a run that was killed left beside OUT goes before this one writes.
  RemoveLeftoverTemporaryFiles(end);
  const FileError error = picture ? WritePngFile(out, PackPicture(pack.levels, scale))
                                  : WritePackFile(out, outName, pack.levels);
  if (error) return Refuse(err, *error);
  return PackToolSuccess;
}

int Check(const Arguments& arguments, std::ostream& out) {
  int status = PackToolSuccess;
  for (std::size_t i = 1; i < arguments.operands.size(); ++i) {
    const std::string& name = arguments.operands[i];
    const ReadPack pack = Read(name);
    std::string verdict;
    if (const std::optional<std::string> trouble = ReadTrouble(pack.reading)) {
      verdict = *trouble;
      status = PackToolTrouble;
    } else if (pack.reading.damage) {
      verdict = FillIn(Translate("damaged: %1."), {FaultsLine(pack.loaded)});
      status = std::max(status, PackToolDamaged);
    } else {
      std::error_code ec;
      const std::uintmax_t size = fs::file_size(name, ec);
      const std::string levels = Counted(
          "%1 level", "%1 levels", static_cast<std::size_t>(pack.levels.LastLevelIndex() + 1));
      verdict =
          ec ? FillIn(Translate("sound, %1"), {levels})
             : FillIn(Translate("sound, %1, %2"),
                      {levels, Counted("%1 byte", "%1 bytes", static_cast<std::size_t>(size))});
    }
    out << FillIn(Translate("%1: %2"), {name, verdict}) << '\n';
  }
  return status;
}

int Info(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  if (arguments.operands.size() != 2) return UsageError(err, Translate("info takes one FILE"));
  const std::string& name = arguments.operands[1];
  const ReadPack pack = Read(name);
  if (const std::optional<std::string> trouble = ReadTrouble(pack.reading)) {
    return Refuse(err, FillIn(Translate("%1: %2"), {name, *trouble}));
  }
  const LevelSet& levels = pack.levels;
  const Bytes caption = Latin1FromUtf8(levels.Caption());
  const std::size_t size = PackFileSize(caption.size(), levels.LastLevelIndex());
  out << FillIn(Translate("Caption: %1"), {CaptionBytesToText(caption)}) << '\n'
      << FillIn(Translate("Levels: %1"), {std::to_string(levels.LastLevelIndex() + 1)}) << '\n'
      << FillIn(Translate("Size as an .8xp file: %1"), {Counted("%1 byte", "%1 bytes", size)})
      << '\n'
      << FillIn(size <= Ti83PlusFreeRam
                    ? Translate("Fits a TI-83 Plus's free RAM (about %1 bytes): yes")
                    : Translate("Fits a TI-83 Plus's free RAM (about %1 bytes): no"),
                {Thousands(Ti83PlusFreeRam)})
      << '\n';
  if (pack.reading.damage) {
    out << FillIn(Translate("Damaged: %1."), {FaultsLine(pack.loaded)}) << '\n';
    return PackToolDamaged;
  }
  return PackToolSuccess;
}

// git's merge driver: OURS becomes the merge of OURS and THEIRS from BASE, in OURS's form.
int Merge(const Arguments& arguments, std::ostream& err) {
  if (arguments.operands.size() != 4) {
    return UsageError(err, Translate("merge takes BASE, OURS and THEIRS"));
  }
  const std::string& baseName = arguments.operands[1];
  const std::string& oursName = arguments.operands[2];
  const std::string& theirsName = arguments.operands[3];
  // git's files of a merge have names of their own, so each form is told by the contents. An
  // empty BASE is none: both sides added the pack.
  std::error_code ec;
  const bool noBase = fs::is_regular_file(baseName, ec) && fs::file_size(baseName, ec) == 0 && !ec;
  const FileForm oursForm = FormOfContents(oursName);
  std::optional<ReadPack> base;
  if (!noBase) base = Read(baseName, FormOfContents(baseName));
  const ReadPack ours = Read(oursName, oursForm);
  const ReadPack theirs = Read(theirsName, FormOfContents(theirsName));
  const std::pair<const std::string*, const ReadPack*> inputs[] = {
      {&baseName, base ? &*base : nullptr}, {&oursName, &ours}, {&theirsName, &theirs}};
  for (const auto& [name, pack] : inputs) {
    if (!pack) continue;
    if (const std::optional<std::string> trouble = ReadTrouble(pack->reading)) {
      return Refuse(err, FillIn(Translate("%1: %2"), {*name, *trouble}));
    }
    if (pack->reading.damage) {
      return Refuse(err, FillIn(Translate("%1 is damaged: %2. Nothing was merged."),
                                {*name, FaultsLine(pack->loaded)}));
    }
  }
  if (oursForm == FileForm::TiledMap) {
    return Refuse(err, FillIn(Translate("cannot merge into %1: a merge writes an .8xp or a .txt "
                                        "pack"),
                              {oursName}));
  }

  const PackMergeResult merged =
      MergePacks(base ? &base->levels : nullptr, ours.levels, theirs.levels);
  // An .8xp keeps the program that OURS holds.
  const std::string title = ours.loaded.IVarName + std::string(ExtensionOf(FileForm::Program));
  if (const FileError error = WritePackFile(oursName, title, merged.levels, nullptr, oursForm)) {
    return Refuse(err, *error);
  }
  if (merged.Clean()) return PackToolSuccess;
  // git names the file above these lines; its own temporary names would say nothing.
  const auto report = [&err](const std::string& line) {
    err << ProgramName << ": " << line << '\n';
  };
  if (merged.unmergeable) {
    report(FillIn(Translate("the levels cannot be merged into one pack of 1 to %1 levels: ours "
                            "is kept whole"),
                  {std::to_string(LevelSlotCount)}));
  }
  if (merged.captionConflict) report(Translate("conflict in the caption: ours is kept"));
  for (const int level : merged.conflictLevels) {
    report(FillIn(Translate("conflict in level %1: ours is kept"), {std::to_string(level)}));
  }
  return PackToolConflict;
}
}  // namespace

int RunPackTool(std::span<const std::string> arguments, std::istream& in, std::ostream& out,
                std::ostream& err) {
  const Arguments parsed = Parse(arguments);
  if (parsed.help) {
    out << Translate(Usage);
    return PackToolSuccess;
  }
  if (parsed.version) {
    out << ProgramName << ' ' << QUILVO_VERSION << '\n';
    return PackToolSuccess;
  }
  if (!parsed.error.empty()) return UsageError(err, parsed.error);
  if (parsed.operands.empty()) return UsageError(err, Translate("no command given"));

  const std::string& command = parsed.operands[0];
  if (command == "convert") return Convert(parsed, in, out, err);
  if (parsed.scale) return UsageError(err, Translate("--scale is for convert only"));
  if (command == "check") {
    if (parsed.operands.size() < 2)
      return UsageError(err, Translate("check takes one FILE or more"));
    return Check(parsed, out);
  }
  if (command == "info") return Info(parsed, out, err);
  if (command == "merge") return Merge(parsed, err);
  return UsageError(err, FillIn(Translate("unknown command %1"), {command}));
}

}  // namespace quilvo
