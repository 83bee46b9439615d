/*
 * Runs the startup path with real files in temporary folders and checks what ends up in the
 * editor: the pack, the caption box and the messages that the fake dialogs collected. The start
 * tests write packs, hand their paths to StartFromCommandLine and compare the editor's levels with
 * the pack rebuilt in memory. The remaining tests call the parts of startup directly: the wording
 * of the message about files not opened, the parsing of arguments and the check for a display.
 * Current folder and environment variables belong to the whole process, so the tests that change
 * them put them back.
 */
#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/startup.h"
#include "editor/editor_fixture.h"
#include "editor/files/native_path.h"
#include "editor/language.h"
#include "editor/translations/translations.h"
#include "formats/level_pack.h"
#include "formats/variable_file.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

// The command line's texts in English, as the tests compare them.
const Translations& EnglishTexts() {
  static const Translations english(QStringLiteral("en"));
  return english;
}

// Takes the path's bytes as UTF-8, so it suits only names that are valid UTF-8; other bytes would
// be replaced and the path would no longer name the file.
QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// The pack that the good files hold: two levels, one painted tile, a caption of its own.
LevelSet WrittenPack() {
  LevelSet levels;
  levels.SetCaption("Command line");
  // AddLevel inserts after level 0 and makes the new level current, so this pack stands at level 1
  // with a last level index of 1.
  levels.AddLevel();
  levels.SetTile(1, InteriorTile(0), PaintedColour);
  return levels;
}

// A failed assertion here returns from this helper alone; the calling test is marked as failed but
// runs on.
void WritePack(const std::filesystem::path& path) {
  ASSERT_EQ(WriteVar(path, path.filename().string(), EncodeLevelPack(WrittenPack())), std::nullopt);
}

// StartPack stands for a default LevelSet: one blank level and the default caption.
enum class Expect { StartPack, WrittenPack };

struct StartCase {
  const char* name;
  std::vector<std::string> files;  // in the temporary folder; GOOD*.8xp are good packs
  Expect pack;
  std::vector<QString> messageParts;  // each message, by a part of its text; empty: no messages
};
// googletest finds this by its argument's type, so it has to stay in StartCase's namespace;
// failures then show the case's name.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

// googletest makes a new fixture object for each case, so each gets a folder of its own.
// MISSING.8xp is deliberately never written there.
class StartFromCommandLineTest : public EditorTest,
                                 public ::testing::WithParamInterface<StartCase> {
 protected:
  void SetUp() override {
    WritePack(folder_ / "GOOD.8xp");
    WritePack(folder_ / "GOOD2.8xp");
    // Cut inside the header, before the name and the data.
    Bytes truncated = ReadBytes(folder_ / "GOOD.8xp");
    truncated.resize(40);
    WriteBytes(folder_ / "CUT.8xp", truncated);
  }

  TempDir folder_;
};

TEST_P(StartFromCommandLineTest, OpensTheFirstFileAndNamesTheOthers) {
  const StartCase& c = GetParam();
  QStringList files;
  for (const std::string& file : c.files) files.append(Q(folder_ / file));

  StartFromCommandLine(files, *window, *dialogs);

  const LevelSet expected = c.pack == Expect::WrittenPack ? WrittenPack() : LevelSet();
  EXPECT_EQ(levels().LastLevelIndex(), expected.LastLevelIndex());
  EXPECT_EQ(levels().Caption(), expected.Caption());
  for (int slot = 0; slot <= expected.LastLevelIndex(); ++slot) {
    EXPECT_EQ(levels().Level(slot), expected.Level(slot)) << "level " << slot;
  }
  EXPECT_EQ(caption->text().toStdString(), expected.Caption());
  // WrittenPack itself stands at level 1, so this shows that an opened pack starts at its first
  // level instead.
  EXPECT_EQ(levels().CurrentLevel(), 0);
  ExpectCellsShowCurrentLevel();

  // Has to stop the test on a mismatch, since the loop below indexes the messages by the expected
  // count.
  ASSERT_EQ(dialogs->messages.size(), c.messageParts.size());
  for (std::size_t i = 0; i < c.messageParts.size(); ++i) {
    EXPECT_TRUE(dialogs->messages[i].text.contains(c.messageParts[i]))
        << dialogs->messages[i].text.toStdString();
  }
}

// Only the message's beginning, matched by contains; the names after it are compared in full in
// the next test.
const QString NotOpened = QStringLiteral("Only one file can be open at a time. Not opened: ");

// The first file alone decides: when MISSING.8xp fails, GOOD.8xp is not tried in its place but
// named in a second message, and the start pack stays. The names become parts of test names, so
// they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, StartFromCommandLineTest,
    ::testing::Values(
        StartCase{"None", {}, Expect::StartPack, {}},
        StartCase{"AGoodPack", {"GOOD.8xp"}, Expect::WrittenPack, {}},
        StartCase{"AMissingFile", {"MISSING.8xp"}, Expect::StartPack, {"MISSING.8xp"}},
        StartCase{"ATruncatedFile", {"CUT.8xp"}, Expect::StartPack, {"Invalid File!"}},
        StartCase{"TwoFiles", {"GOOD.8xp", "GOOD2.8xp"}, Expect::WrittenPack, {NotOpened}},
        StartCase{"AMissingFileThenAGoodOne",
                  {"MISSING.8xp", "GOOD.8xp"},
                  Expect::StartPack,
                  {"MISSING.8xp", NotOpened}}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

// B.8xp and C.8xp do not exist, yet no message of their own is expected: files after the first are
// listed without being looked for.
TEST_F(EditorTest, TheFilesNotOpenedAreNamedAsGivenInOneMessage) {
  TempDir folder;
  WritePack(folder / "A.8xp");
  StartFromCommandLine({Q(folder / "A.8xp"), QStringLiteral("B.8xp"), QStringLiteral("C.8xp")},
                       *window, *dialogs);
  ASSERT_EQ(dialogs->messages.size(), 1u);
  EXPECT_EQ(dialogs->messages[0],
            (FakeDialogs::Message{
                QStringLiteral("Only one file can be open at a time. Not opened: B.8xp, C.8xp"),
                QStringLiteral("Quilvo Level Editor")}));
}

// Three names are written out, so 1000 files leave 997, and four leave 1, which needs the
// singular.
TEST(NotOpenedMessageTest, NamesTheFirstFewFilesAndCountsTheRest) {
  QStringList many;
  for (int i = 1; i <= 1000; ++i) many.append(QStringLiteral("F%1.8xp").arg(i));
  EXPECT_EQ(NotOpenedMessage(many),
            "Only one file can be open at a time. Not opened: F1.8xp, F2.8xp, F3.8xp and 997 "
            "other files");
  EXPECT_EQ(NotOpenedMessage(many.mid(0, 4)),
            "Only one file can be open at a time. Not opened: F1.8xp, F2.8xp, F3.8xp and 1 other "
            "file");
}

// Real plural forms: one, two and five files beyond the three named.
TEST(NotOpenedMessageTest, CountsTheRestInTheUsersLanguage) {
  const struct {
    const char* language;
    QStringList endings;
  } cases[] = {
      {"en", {"and 1 other file", "and 2 other files", "and 5 other files"}},
      {"de", {"und 1 weitere Datei", "und 2 weitere Dateien", "und 5 weitere Dateien"}},
      {"fr", {"et 1 autre fichier", "et 2 autres fichiers", "et 5 autres fichiers"}},
  };
  // Eight names are just enough for the largest case, 3 + 5; others and endings are paired by
  // index.
  const QStringList files = {"A.8xp", "B.8xp", "C.8xp", "D.8xp",
                             "E.8xp", "F.8xp", "G.8xp", "H.8xp"};
  for (const auto& c : cases) {
    const InLanguage language(c.language);
    const int others[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i) {
      const QString message = NotOpenedMessage(files.mid(0, 3 + others[i]));
      EXPECT_TRUE(message.endsWith(c.endings[i])) << message.toStdString();
    }
  }
}

// A name in ISO 8859-1 bytes, as an older system or a USB stick may give it, is no UTF-8 text: it
// opens all the same, the system's bytes kept from the command line to the file.
TEST_F(EditorTest, AFileNameThatIsNotUtf8OpensFromTheCommandLine) {
  TempDir folder;
  WritePack(folder / "GOOD.8xp");
  const std::filesystem::path latin1 = folder / std::string("caf\xE9.8xp");
  // Renamed only after writing, so that WriteVar is given a plain ASCII name and just the file's
  // own name holds the odd byte.
  std::filesystem::rename(folder / "GOOD.8xp", latin1);
  StartFromCommandLine({PathFromNative(QByteArray::fromStdString(latin1.string()))}, *window,
                       *dialogs);
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_EQ(levels().LastLevelIndex(), 1);
  EXPECT_EQ(levels().Caption(), "Command line");
}

TEST_F(EditorTest, AFileNamedRelativelyOpensFromTheCurrentFolder) {
  TempDir folder;
  WritePack(folder / "GOOD.8xp");
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Q(folder.path())));
  StartFromCommandLine({QStringLiteral("GOOD.8xp")}, *window, *dialogs);
  // Put back before the expectations, and after the start has read the file, as later tests share
  // the current folder.
  QDir::setCurrent(previous);
  EXPECT_TRUE(dialogs->messages.empty());
  EXPECT_EQ(levels().LastLevelIndex(), 1);
}

struct ParseCase {
  QStringList arguments;  // after the program's name
  QStringList files;
  bool toolkitPlatformGiven;
};

// An option's value, such as offscreen, must not be taken for a file. After "--" everything is a
// file, so "-platform" there does not count as a platform given.
TEST(ParseCommandLineTest, TakesFilesAndLetsTheToolkitsOptionsThrough) {
  const std::vector<ParseCase> cases = {
      {{}, {}, false},
      {{"-platform", "offscreen", "a.8xp"}, {"a.8xp"}, true},
      {{"--platform=xcb"}, {}, true},
      {{"-display", ":1", "a.8xp"}, {"a.8xp"}, true},
      {{"-style", "fusion", "-reverse", "a.8xp", "b.8xp"}, {"a.8xp", "b.8xp"}, false},
      {{"--", "-v.8xp"}, {"-v.8xp"}, false},
      {{"--", "-platform", "foo.8xp"}, {"-platform", "foo.8xp"}, false},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const CommandLine parsed = ParseCommandLine(
        QStringList{QStringLiteral("quilvo-editor")} + c.arguments, EnglishTexts());
    EXPECT_EQ(parsed.exitCode, std::nullopt) << parsed.output.toStdString();
    EXPECT_EQ(parsed.files, c.files);
    EXPECT_EQ(parsed.toolkitPlatformGiven(), c.toolkitPlatformGiven);
  }
}

// Sets the display variables for one case and puts back what was there.
class DisplayVariables {
 public:
  // Saves all values before unsetting, leaving each case to start with none of the three set.
  DisplayVariables() {
    for (const char* name : Names) saved_.push_back(qEnvironmentVariable(name));
    for (const char* name : Names) qunsetenv(name);
  }
  ~DisplayVariables() {
    for (std::size_t i = 0; i < std::size(Names); ++i) {
      // A null string means the variable was unset, an empty one that it was set to nothing; the
      // two are restored differently.
      if (saved_[i].isNull()) {
        qunsetenv(Names[i]);
      } else {
        qputenv(Names[i], saved_[i].toLocal8Bit());
      }
    }
  }
  // A copy would restore the variables a second time when destroyed.
  DisplayVariables(const DisplayVariables&) = delete;
  DisplayVariables& operator=(const DisplayVariables&) = delete;

  static constexpr const char* Names[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

 private:
  // In the order of Names, which the destructor relies on.
  std::vector<QString> saved_;
};

// A variable set to an empty value counts as missing, and the platform option is enough without
// any variable.
TEST(MissingDisplayMessageTest, AnyDisplayVariableOrPlatformLetsTheWindowStart) {
  struct Case {
    const char* name;
    const char* value;
    bool platformOption;
    bool missing;
  };
  const Case cases[] = {
      {nullptr, nullptr, false, true},      {"DISPLAY", ":0", false, false},
      {"DISPLAY", "", false, true},         {"WAYLAND_DISPLAY", "wayland-0", false, false},
      {"WAYLAND_DISPLAY", "", false, true}, {"QT_QPA_PLATFORM", "offscreen", false, false},
      {nullptr, nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name ? c.name : "none") + "=" + (c.value ? c.value : "") +
                 (c.platformOption ? " with -platform" : ""));
    // Must come before qputenv, since its constructor clears the variables; its destructor undoes
    // the case at the end of each pass.
    DisplayVariables variables;
    if (c.name) qputenv(c.name, c.value);
    EXPECT_EQ(MissingDisplayMessage(c.platformOption, EnglishTexts()).has_value(), c.missing);
  }
}

}  // namespace
}  // namespace quilvo::testing
