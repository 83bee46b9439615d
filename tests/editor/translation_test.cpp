// The editor in French and German: its menus, the messages and Qt's own texts, and every button,
// label and menu title inside its box at 100 %, in each language.
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>

#include "editor/window/named.h"
#include "editor_fixture.h"
#include "formats/program_name.h"
#include "language.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

struct LanguageCase {
  const char* language;
  QStringList menuTitles;
  QString addRefusal;
  QString deleteRefusal;
  QString invalidFile;
  QString nameTooLong;
  QString qtLookIn;  // Qt's own file dialog's, from Debian's qt6-translations-l10n
};

const LanguageCase Languages[] = {
    {"de",
     {"&Datei", "&Bearbeiten", "&Level", "&Werkzeuge", "&Ansicht", "&Hilfe"},
     "Diesem Paket können keine weiteren Levels hinzugefügt werden.",
     "Das letzte Level dieses Pakets kann nicht gelöscht werden.",
     "Ungültige Datei! Bitte nur Quilvo-Leveldateien öffnen.",
     "Bitte einen Dateinamen mit höchstens 8 Zeichen eingeben!",
     "Suchen in:"},
    {"fr",
     {"&Fichier", "É&dition", "&Niveau", "&Outils", "&Affichage", "A&ide"},
     "Vous ne pouvez plus ajouter de niveaux à ce pack.",
     "Vous ne pouvez pas supprimer le dernier niveau de ce pack.",
     "Fichier non valide ! Veuillez n’ouvrir que des fichiers de niveaux Quilvo.",
     "Veuillez saisir un nom de fichier de 8 caractères au plus !",
     "Voir dans :"},
};

QStringList MenuTitles(const frmMain& window) {
  QStringList titles;
  for (const QAction* title : window.menuBar()->actions()) titles << title->text();
  return titles;
}

TEST(TranslationTest, MenusMessagesAndQtsOwnTextsAreInTheUsersLanguage) {
  for (const LanguageCase& c : Languages) {
    SCOPED_TRACE(c.language);
    const InLanguage language(c.language);
    EditorHarness editor;
    EXPECT_EQ(MenuTitles(*editor.window), c.menuTitles);

    // The messages that the editor has always given, the last from the Qt-free layers.
    editor.remove->click();
    editor.ReplacePack([](LevelSet& levels) { levels.SetLastLevelIndex(LevelSlotCount - 1); });
    editor.add->click();
    const TempDir dir;
    WriteBytes(dir / "junk.8xp", std::vector<std::uint8_t>(100, 0x20));
    editor.window->OpenAfterAsking(QString::fromStdString((dir / "junk.8xp").string()));
    const std::vector<QString> texts = {editor.dialogs->messages.at(0).text,
                                        editor.dialogs->messages.at(1).text,
                                        editor.dialogs->messages.at(2).text};
    EXPECT_EQ(texts, (std::vector<QString>{c.deleteRefusal, c.addRefusal, c.invalidFile}));
    const FileError refusal = SaveNameRefusal("TOOLONGNAME.8xp");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(QString::fromStdString(*refusal), c.nameTooLong);

    // Debian 13's French puts a no-break space before the colon, Debian 12's a space.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:")
                  .replace(QChar(0x00A0), QLatin1Char(' '))
                  .replace(QChar(0x202F), QLatin1Char(' ')),
              c.qtLookIn);
  }
}

// The twips layout stays as it is in every language: the words are chosen to fit it.
TEST(TranslationTest, EveryTextFitsItsBoxAt100PercentInEveryLanguage) {
  for (const char* code : {"en", "de", "fr"}) {
    SCOPED_TRACE(code);
    const InLanguage language(code);
    EditorHarness editor;
    frmMain& window = *editor.window;
    window.resize(window.minimumSizeHint());
    QApplication::processEvents();

    // Each button's text inside the part of the button that the style leaves for it.
    for (QPushButton* button : {editor.add, editor.remove}) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      const QRect room =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
      EXPECT_LE(text.width(), room.width()) << PlainText(button->text()).toStdString();
      EXPECT_LE(text.height(), room.height()) << PlainText(button->text()).toStdString();
    }
    // The menu bar's titles in one row, inside the window.
    const QList<QAction*> titles = window.menuBar()->actions();
    const QRect first = window.menuBar()->actionGeometry(titles.first());
    for (QAction* title : titles) {
      const QRect box = window.menuBar()->actionGeometry(title);
      EXPECT_EQ(box.top(), first.top()) << PlainText(title->text()).toStdString();
      EXPECT_LE(box.right(), window.menuBar()->width()) << PlainText(title->text()).toStdString();
    }
    // The status bar's labels whole, with the longest notes they show.
    window.statusBar()->showMessage(QCoreApplication::translate(
        "quilvo::FileFlow", "%1 was reloaded: another program changed it"));
    for (QLabel* label : window.statusBar()->findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->isVisible()) continue;
      EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    }
    auto* dock = editor.Find<QDockWidget>("levelOverviewDock");
    EXPECT_LE(dock->fontMetrics().horizontalAdvance(dock->windowTitle()), dock->width());
  }
}

}  // namespace
}  // namespace quilvo::testing
