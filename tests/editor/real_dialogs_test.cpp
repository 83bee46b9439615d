// The editor with Qt's own file dialog and message box, driven through the event loop.
#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

#include "editor/files/pack_files.h"
#include "editor/files/recovery_store.h"
#include "editor/window/frm_main.h"
#include "formats/level_pack.h"
#include "formats/recovery_file.h"
#include "formats/variable_file.h"
#include "language.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

// Hands the next modal dialog of type T to act as soon as it shows, polling for at most 5 s.
template <typename T>
void WhenModal(std::function<void(T*)> act, bool* seen) {
  // The timer has no parent and frees itself once the wait is over. Call WhenModal before the
  // trigger that opens the dialog: the trigger does not return until the dialog closes, and the
  // timer fires in the event loop that runs meanwhile.
  auto* timer = new QTimer;
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  // The lambda runs after WhenModal has returned, so it copies act, seen and the timers. What seen
  // points to, and whatever act refers to, must outlive the wait.
  QObject::connect(timer, &QTimer::timeout, [=] {
    T* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    // A modal widget of another type is waited out just like none at all. After 5000 ms the code
    // falls through with dialog null, and seen stays false.
    if (!dialog && started->elapsed() < 5000) return;
    // Stopped before act runs, because act may process events itself, as a wait for focus does,
    // and another tick would then call act a second time. deleteLater, since deleting the timer
    // here would destroy the lambda while it is still running.
    timer->stop();
    timer->deleteLater();
    if (dialog) {
      *seen = true;
      // act has to close the dialog, or the trigger that opened it does not return. seen is
      // already true here, so it says that the dialog appeared, not that the checks in act passed.
      act(dialog);
    } else if (QWidget* other = QApplication::activeModalWidget()) {
      other->close();  // not the dialog expected: end it so that the test fails instead of hanging
    }
  });
  timer->start(10);
}

// Each test gets a fresh, shown window. A test registers its answer with WhenModal, triggers the
// action, and then checks the seen flag, without which a dialog that never opened would skip its
// expectations unnoticed.
class RealDialogsTest : public ::testing::Test {
 protected:
  RealDialogsTest() { window.show(); }
  // Stays above window: members are initialised in order of declaration, and window's initialiser
  // reads edited.files. Window is also destroyed first.
  EditedPack edited;
  frmMain window{edited.files};
  TempDir dir;
};

TEST_F(RealDialogsTest, SavesWithTheDefaultSuffixAndOpensAgain) {
  bool saveSeen = false;
  const QString folder = QString::fromStdString(dir.path().string());
  WhenModal<QFileDialog>(
      [&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Level packs (*.8xp *.txt *.tmx)"});
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // Puts the file in dir, where ReadVar looks for it below.
        dialog->setDirectory(folder);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Typed without a suffix; that LEVELS1.8xp can be read afterwards shows that the dialog
        // added it.
        QTest::keyClicks(name, "LEVELS1");
        QTest::keyClick(name, Qt::Key_Return);
      },
      &saveSeen);
  window.findChild<QAction*>("f_Save")->trigger();
  ASSERT_TRUE(saveSeen);

  LoadedVariable variable;
  ASSERT_EQ(ReadVar(dir / "LEVELS1.8xp", variable), std::nullopt);
  // The variable's name is the file's name without the suffix.
  EXPECT_EQ(variable.IVarName, "LEVELS1");

  bool openSeen = false;
  WhenModal<QFileDialog>(
      [&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->directory().absolutePath(), folder);  // where the last save went
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, "LEVELS1.8xp");
        QTest::keyClick(name, Qt::Key_Return);
      },
      &openSeen);
  // Changed first, so that finding the default caption again at the end shows that the saved pack
  // was really loaded.
  window.findChild<QLineEdit*>("LevelCaption")->setText("changed");
  window.findChild<QAction*>("f_Open")->trigger();
  ASSERT_TRUE(openSeen);
  EXPECT_EQ(window.findChild<QLineEdit*>("LevelCaption")->text(), "Quilvo Level File");
}

TEST_F(RealDialogsTest, ShowsTheInvalidFileMessageWithOneOkButton) {
  // One hundred bytes of 0x20, which the editor must refuse as a level pack.
  WriteBytes(dir / "junk.8xp", std::vector<std::uint8_t>(100, 0x20));
  bool openSeen = false;
  bool messageSeen = false;
  WhenModal<QFileDialog>(
      [&](QFileDialog* dialog) {
        dialog->setDirectory(QString::fromStdString(dir.path().string()));
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, "junk.8xp");
        QTest::keyClick(name, Qt::Key_Return);
        // Registered from inside the first dialog's act, because the message follows only once the
        // file dialog is done. Its 5 s start here, and it polls past the file dialog while that
        // one is still closing. messageSeen belongs to the test body, so it outlives both lambdas.
        WhenModal<QMessageBox>(
            [](QMessageBox* box) {
              EXPECT_EQ(box->text(), "Invalid File! Please only open Quilvo level files.");
              EXPECT_EQ(box->windowTitle(), "Error in file");
              EXPECT_EQ(box->icon(), QMessageBox::Information);
              ASSERT_EQ(box->buttons().size(), 1);
              EXPECT_EQ(box->standardButton(box->buttons().first()), QMessageBox::Ok);
              QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
            },
            &messageSeen);
      },
      &openSeen);
  window.findChild<QAction*>("f_Open")->trigger();
  EXPECT_TRUE(openSeen);
  EXPECT_TRUE(messageSeen);
}

TEST_F(RealDialogsTest, AsksWithSaveDiscardAndCancelBeforeDiscardingChanges) {
  QWidget* overlay = window.findChild<QWidget*>("lblSelect");
  // A pixel is 15 twips, so (252, 36) is twip (3780, 540). Columns and rows are 360 twips wide,
  // starting 15 twips in: column 10, row 1, and 20 * 1 + 10 = 30.
  QTest::mouseClick(overlay, Qt::LeftButton, Qt::NoModifier, QPoint(252, 36));  // tile 30
  // This painted tile is the unsaved change the question is about; without it the rest of the test
  // would mean nothing.
  ASSERT_EQ(window.Levels().GetTile(0, 30), PaintedColour);

  bool questionSeen = false;
  WhenModal<QMessageBox>(
      [](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Quilvo Level Editor");
        EXPECT_EQ(box->text(), "Save changes to this level pack before starting a new pack?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->standardButtons(),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        EXPECT_EQ(box->defaultButton(), static_cast<QPushButton*>(box->button(QMessageBox::Save)));
        QTest::mouseClick(box->button(QMessageBox::Discard), Qt::LeftButton);
      },
      &questionSeen);
  window.findChild<QAction*>("newAction")->trigger();
  EXPECT_TRUE(questionSeen);
  // Discard goes on to the new pack: the painted tile is gone and nothing counts as unsaved.
  EXPECT_EQ(window.Levels().GetTile(0, 30), BlankColour);
  EXPECT_FALSE(window.isWindowModified());
}

// Qt's own dialogs speak the user's language too, the editor's titles with them.
TEST_F(RealDialogsTest, QtsOwnFileDialogAndButtonsAreInTheUsersLanguage) {
  // Set after the fixture has built window; the checks below look only at dialogs shown from here
  // on.
  const InLanguage german("de");
  bool openSeen = false;
  WhenModal<QFileDialog>(
      [](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Öffnen");
        auto* lookIn = dialog->findChild<QLabel*>("lookInLabel");
        ASSERT_NE(lookIn, nullptr);
        EXPECT_EQ(lookIn->text(), "Suchen in:");
        dialog->reject();
      },
      &openSeen);
  window.findChild<QAction*>("f_Open")->trigger();
  EXPECT_TRUE(openSeen);

  // Used directly, so that the question can be asked without first changing the pack.
  QtDialogs dialogs(&window);
  bool questionSeen = false;
  WhenModal<QMessageBox>(
      [](QMessageBox* box) {
        EXPECT_EQ(box->button(QMessageBox::Save)->text(), "Speichern");
        EXPECT_EQ(box->button(QMessageBox::Discard)->text(), "Verwerfen");
        box->reject();
      },
      &questionSeen);
  dialogs.AskToSaveChanges(QStringLiteral("?"));
  EXPECT_TRUE(questionSeen);
}

// A file may be named like markup; every message shows the name as it is.
TEST_F(RealDialogsTest, MessagesShowMarkupInANameAsText) {
  const QString name =
      QStringLiteral("<font color=red size=7>HACKED<br><a href=\"x\">Call</a>.8xp");
  QtDialogs dialogs(&window);
  // One entry for each kind of message; a new one that can show a file's name belongs here too.
  const std::function<void()> shows[] = {
      [&] { dialogs.ShowMessage(name, EditorTitle); },
      [&] { dialogs.ShowWarning(name, EditorTitle); },
      [&] { dialogs.AskToSaveChanges(name); },
      [&] { dialogs.AskToRecover(name); },
      [&] { dialogs.AskAboutOutsideChange(name, OutsideChange::ChangedUnderUnsavedChanges); },
      [&] { dialogs.AskToReplaceNewerFile(name); },
  };
  for (const auto& show : shows) {
    // Fresh for each message, or the first box seen would vouch for those after it.
    bool seen = false;
    WhenModal<QMessageBox>(
        [&](QMessageBox* box) {
          const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
          ASSERT_NE(label, nullptr);
          // text() returns the same string whether or not the label renders markup, so only the
          // format tells a name shown as it is from one drawn in large red letters.
          EXPECT_EQ(label->textFormat(), Qt::PlainText);
          EXPECT_EQ(label->text(), name);
          box->reject();
        },
        &seen);
    show();
    EXPECT_TRUE(seen);
  }
}

TEST_F(RealDialogsTest, AsksWithRecoverDiscardAndNotNowAboutACopyLeftBehind) {
  LevelSet levels;
  levels.SetTile(0, 30, PaintedColour);
  // The folder OfferRecovery searches, not dir, so the copy must be written there.
  const std::filesystem::path folder = RecoveryStore::DefaultFolder().toStdString();
  std::filesystem::create_directories(folder);
  // The copy holds the levels and the path of their pack. LEVELS1.8xp itself is never written
  // here, so the name in the question and in the title comes from the copy.
  WriteBytes(folder / "00000000000000f7.recovery",
             *RecoveryCopyBytes({levels, (dir / "LEVELS1.8xp").string()}));

  bool questionSeen = false;
  WhenModal<QMessageBox>(
      [this](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Quilvo Level Editor");
        EXPECT_TRUE(box->text().startsWith(
            QStringLiteral("Recover the unsaved changes to %1 from ")
                .arg(QString::fromStdString((dir / "LEVELS1.8xp").string()))))
            << box->text().toStdString();
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        QStringList texts;
        for (QAbstractButton* button : box->buttons()) texts.append(button->text());
        // Sorted, so that the check does not depend on the order in which the box lists its
        // buttons.
        texts.sort();
        EXPECT_EQ(texts, (QStringList{"Discard", "Not Now", "Recover"}));
        EXPECT_EQ(box->defaultButton()->text(), "Recover");
        EXPECT_EQ(box->escapeButton()->text(), "Not Now");
        QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
      },
      &questionSeen);
  window.OfferRecovery();
  EXPECT_TRUE(questionSeen);
  EXPECT_EQ(window.Levels().GetTile(0, 30), PaintedColour);
  // windowTitle() returns Qt's [*] placeholder as it was set; whether an asterisk is drawn there
  // depends on isWindowModified.
  EXPECT_EQ(window.windowTitle(), "LEVELS1.8xp[*] \u2014 Quilvo Level Editor");
  EXPECT_TRUE(window.isWindowModified());
}

// Go to Level: the number shown selected, so that typing replaces it, and Enter goes there.
TEST_F(RealDialogsTest, GoToLevelAsksForANumberWithTheCurrentOneSelected) {
  LevelSet pack;
  // The last index is 59, so the pack has 60 levels. The dialog counts from 1 and the model from
  // 0: scroll value 37 is offered as 38, and the 12 typed below leads to level 11.
  pack.SetLastLevelIndex(59);
  ASSERT_EQ(WriteVar(dir / "SIXTY.8xp", "SIXTY.8xp", EncodeLevelPack(pack)), std::nullopt);
  window.OpenFile(QString::fromStdString((dir / "SIXTY.8xp").string()));
  window.findChild<QScrollBar*>("lvlScroller")->setValue(37);
  bool seen = false;
  WhenModal<QInputDialog>(
      [](QInputDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Go to Level");
        EXPECT_EQ(dialog->labelText(), "Level (1\u201360):");
        auto* number = dialog->findChild<QSpinBox*>();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->minimum(), 1);
        EXPECT_EQ(number->maximum(), 60);
        EXPECT_EQ(number->value(), 38);
        auto* text = number->findChild<QLineEdit*>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->selectedText(), "38");
        // The dialog may show a moment before it is the active window on a busy machine.
        EXPECT_TRUE(QTest::qWaitFor([number] { return number->hasFocus(); }, 2000));
        QTest::keyClicks(text, "12");
        QTest::keyClick(text, Qt::Key_Return);
      },
      &seen);
  window.findChild<QAction*>("goToLevelAction")->trigger();
  ASSERT_TRUE(seen);
  EXPECT_EQ(window.Levels().CurrentLevel(), 11);
  EXPECT_EQ(window.findChild<QLabel*>("statusLevel")->text(), "Level 12 of 60");
}

// A letter typed while a question is open is the question's: no tool changes behind it, and no
// level is added by Insert.
TEST_F(RealDialogsTest, KeysTypedInAQuestionNeverReachTheGrid) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The grid has the focus when the question opens, so it is where keys would land if the question
  // let them through.
  window.findChild<QWidget*>(QStringLiteral("lblSelect"))->setFocus();
  bool seen = false;
  WhenModal<QMessageBox>(
      [&](QMessageBox* box) {
        for (const Qt::Key key : {Qt::Key_E, Qt::Key_R, Qt::Key_F, Qt::Key_Insert}) {
          QTest::keyClick(box, key);
        }
        // Ends the question, so that the trigger below returns and the checks after it can run.
        box->accept();
      },
      &seen);
  window.findChild<QAction*>(QStringLiteral("deleteLevelAction"))->trigger();  // the only level
  EXPECT_TRUE(seen);
  // The pen is still the chosen tool after E, R and F, and one level is left: Insert added none,
  // and the only level was not deleted.
  EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("togglePenAction"))->isChecked());
  EXPECT_EQ(window.Document().LevelCount(), 1);
}

}  // namespace
}  // namespace quilvo::testing
