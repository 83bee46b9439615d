/*
 * Turns the argument list into a CommandLine and leaves acting on it to the caller: nothing is
 * printed and nothing exits here. The parser is first taught the program's own options, then the
 * toolkit's from a table, then the file argument. A parse error, the help and the version are then
 * tried in that order, and the first that applies returns early with exitCode and output set. Only
 * when none of them does are the files and the toolkit values filled in.
 */
#include "app/command_line.h"

#include <QCommandLineParser>

#include "editor/translations/translations.h"
#include "quilvo_version.h"

namespace quilvo {

namespace {
const QString ProgramName = QStringLiteral("quilvo-editor");

// Options that QGuiApplication and QApplication take for themselves. They are known here only
// so that the parse accepts them; they stay out of the help.
struct ToolkitOption {
  const char* name;
  // Decides whether the next argument belongs to the option: "-platform xcb a.8xp" leaves one
  // file, a.8xp, whereas with false here xcb would count as a file too.
  bool takesValue;
};
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},
};

QCommandLineOption HiddenToolkitOption(const ToolkitOption& option) {
  QCommandLineOption hidden(QString::fromLatin1(option.name));
  // A value name is what makes the parser expect a value; without one the option is a plain
  // switch.
  if (option.takesValue) hidden.setValueName(QStringLiteral("value"));
  hidden.setFlags(QCommandLineOption::HiddenFromHelp);
  return hidden;
}
}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const Translations& texts) {
  QCommandLineParser parser;
  // -platform and -style are single-dash words, as QApplication reads them.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      texts.translate("CommandLine", "Edits level packs of Quilvo, a game for the TI-83 Plus."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                texts.translate("CommandLine", "Shows this help and exits."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   texts.translate("CommandLine", "Shows the version and exits."));
  parser.addOption(help);
  parser.addOption(version);
  for (const ToolkitOption& option : ToolkitOptions) parser.addOption(HiddenToolkitOption(option));
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      texts.translate(
          "CommandLine",
          "A level pack to open: an .8xp file, its text form (.txt) or a Tiled map (.tmx)."),
      QStringLiteral("[FILE]"));

  CommandLine result;
  // parse() only reports a failure, where process() would print and end the program itself.
  if (!parser.parse(arguments)) {
    result.exitCode = UsageErrorStatus;
    // Both values go in with one arg() call, so that a "%1" inside the error text is not replaced
    // in turn.
    result.output = texts.translate("CommandLine", "%1: %2\nTry '%1 --help' for the options.\n")
                        .arg(ProgramName, parser.errorText());
    return result;
  }
  if (parser.isSet(help)) {
    result.exitCode = 0;
    // Without an application object the parser cannot know the program's name.
    result.output = parser.helpText().replace(QStringLiteral("<executable_name>"), ProgramName);
    return result;
  }
  if (parser.isSet(version)) {
    result.exitCode = 0;
    result.output = QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(QUILVO_VERSION));
    return result;
  }
  result.files = parser.positionalArguments();
  result.toolkitPlatform = parser.value(QStringLiteral("platform"));
  result.toolkitDisplayGiven = parser.isSet(QStringLiteral("display"));
  return result;
}

}  // namespace quilvo
