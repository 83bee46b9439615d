#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "editor/core/layout.h"
#include "editor/files/pack_files.h"
#include "editor/views/cell_array.h"
#include "editor/views/overlay_label.h"
#include "editor/window/frm_main.h"
#include "editor/window/named.h"

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quilvo::testing {

// Stands in for the user at every dialog and records what the editor asked.
class FakeDialogs : public Dialogs {
 public:
  struct Message {
    QString text;
    QString title;
    bool operator==(const Message&) const = default;
  };

  std::optional<FileChoice> ShowOpen(const QString& filter) override {
    filters.push_back(filter);
    return Next(openAnswers);
  }
  std::optional<FileChoice> ShowSave(const QString& filter, const QString& proposal) override {
    filters.push_back(filter);
    proposals.push_back(proposal);
    ++saveDialogs;
    return Next(saveAnswers);
  }
  std::optional<FileChoice> ShowExport(const QString& filter, const QString& proposal,
                                       const QString& suffix) override {
    filters.push_back(filter);
    exportSuffixes.push_back(suffix);
    proposals.push_back(proposal);
    return Next(exportAnswers);
  }
  std::optional<int> AskTileSize(int initial, int most) override {
    tileSizeQuestions.push_back({initial, most});
    if (tileSizeAnswers.empty()) return std::nullopt;
    const std::optional<int> answer = tileSizeAnswers.front();
    tileSizeAnswers.pop_front();
    return answer;
  }
  void ShowMessage(const QString& text, const QString& title) override {
    messages.push_back({text, title});
  }
  void ShowWarning(const QString& text, const QString& title) override {
    warnings.push_back({text, title});
  }
  void ShowAbout(const QString& title, const QString& text) override {
    abouts.push_back({text, title});
  }
  void ShowAboutQt() override { ++aboutQts; }
  std::optional<int> AskLevelNumber(int current, int count) override {
    levelQuestions.push_back({current, count});
    if (levelAnswers.empty()) return std::nullopt;
    const std::optional<int> answer = levelAnswers.front();
    levelAnswers.pop_front();
    return answer;
  }
  SaveChangesAnswer AskToSaveChanges(const QString& question) override {
    questions.push_back(question);
    if (questionAnswers.empty()) return SaveChangesAnswer::Discard;
    const SaveChangesAnswer answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
  }

  RecoveryAnswer AskToRecover(const QString& question) override {
    recoveryQuestions.push_back(question);
    return Next(recoveryAnswers, RecoveryAnswer::NotNow);
  }
  OutsideChangeAnswer AskAboutOutsideChange(const QString& text, OutsideChange change) override {
    outsideChanges.push_back({text, change});
    return Next(outsideChangeAnswers, OutsideChangeAnswer::Keep);
  }
  ReplaceAnswer AskToReplaceNewerFile(const QString& question) override {
    replaceQuestions.push_back(question);
    return Next(replaceAnswers, ReplaceAnswer::Cancel);
  }

  // Answers in order; an answer with an empty path, or an exhausted list, is a cancel.
  std::deque<FileChoice> openAnswers;
  std::deque<FileChoice> saveAnswers;
  std::deque<FileChoice> exportAnswers;
  // Answers to the tile size question; none left is a cancel.
  std::deque<std::optional<int>> tileSizeAnswers;
  std::vector<std::pair<int, int>> tileSizeQuestions;  // initial, most
  std::vector<QString> filters;
  std::vector<QString> exportSuffixes;
  std::vector<Message> messages;
  std::vector<Message> warnings;
  std::vector<Message> abouts;
  int aboutQts = 0;
  // What the Save dialog offered each time: a path, or empty.
  std::vector<QString> proposals;
  // Answers to the question before unsaved changes are lost; none left is Discard.
  std::deque<SaveChangesAnswer> questionAnswers;
  std::vector<QString> questions;
  int saveDialogs = 0;
  // The questions of saving safely and their answers; none left is Not Now, Keep and Cancel.
  std::vector<QString> recoveryQuestions;
  std::deque<RecoveryAnswer> recoveryAnswers;
  struct Told {
    QString text;
    OutsideChange change;
    bool operator==(const Told&) const = default;
  };
  std::vector<Told> outsideChanges;
  std::deque<OutsideChangeAnswer> outsideChangeAnswers;
  std::vector<QString> replaceQuestions;
  std::deque<ReplaceAnswer> replaceAnswers;
  // Go to Level: the answers in order (none left, or empty, is a cancel), and what was asked:
  // the current number and the count.
  std::deque<std::optional<int>> levelAnswers;
  std::vector<std::pair<int, int>> levelQuestions;

 private:
  template <typename Answer>
  static Answer Next(std::deque<Answer>& answers, Answer otherwise) {
    if (answers.empty()) return otherwise;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  static std::optional<FileChoice> Next(std::deque<FileChoice>& answers) {
    if (answers.empty()) return std::nullopt;
    const FileChoice answer = answers.front();
    answers.pop_front();
    if (answer.path.isEmpty()) return std::nullopt;
    return answer;
  }
};

// A shown editor window with fake dialogs and its controls found by name.
class EditorHarness {
 public:
  EditorHarness() {
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    window = std::make_unique<frmMain>(edited->files, std::move(fake));
    window->show();
    cells = Find<CellArray>("lblLevel");
    overlay = Find<OverlayLabel>("lblSelect");
    scroller = Find<QScrollBar>("lvlScroller");
    add = Find<QPushButton>("cmdAdd");
    remove = Find<QPushButton>("cmdDelete");
    caption = Find<QLineEdit>("LevelCaption");
  }

  template <typename T>
  T* Find(const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  const LevelSet& levels() const { return window->Levels(); }
  // The pack changed as a test needs it, even as no operation can (a painted ring tile), then put
  // in the document as opening a file does: nothing to undo.
  void ReplacePack(const std::function<void(LevelSet&)>& change) {
    LevelSet changed = levels();
    change(changed);
    window->Document().ReplacePack(std::move(changed), window->Document().FilePath());
  }

  // Mouse events on the overlay, at a point in the overlay's twips.
  void Mouse(QEvent::Type type, double x, double y, Qt::MouseButton button,
             Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(x / TwipsPerPixel, y / TwipsPerPixel);
    QMouseEvent event(type, at, overlay->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(overlay, &event);
  }
  void Press(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonPress, x, y, button, button);
  }
  void Move(double x, double y, Qt::MouseButtons buttons = Qt::LeftButton) {
    Mouse(QEvent::MouseMove, x, y, Qt::NoButton, buttons);
  }
  void Release(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
  }
  // The overlay point at the middle of a tile.
  static double TileX(int tile) { return TileMiddleXTwips(tile); }
  static double TileY(int tile) { return TileMiddleYTwips(tile); }
  void PressTile(int tile, Qt::MouseButton button = Qt::LeftButton) {
    Press(TileX(tile), TileY(tile), button);
  }

  // Replaces the caption by typing, as the user does.
  void TypeCaption(const QString& text) {
    caption->setFocus();
    caption->selectAll();
    if (text.isEmpty()) QTest::keyClick(caption, Qt::Key_Delete);
    // A key event for each character, carrying only its text, so that any character can be
    // typed; one beyond the 16-bit range comes as its two halves in one event, as from a keyboard.
    for (const char32_t c : text.toUcs4()) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
      QApplication::sendEvent(caption, &press);
    }
  }

  // Tiles of the current level that are not blank.
  std::vector<int> PaintedTiles() const {
    std::vector<int> painted;
    for (int i = 0; i < TileCount; ++i) {
      if (levels().GetTile(levels().CurrentLevel(), i) != BlankColour) painted.push_back(i);
    }
    return painted;
  }

  // The grid shows exactly the tiles of the current level.
  void ExpectCellsShowCurrentLevel() const {
    for (int i = 0; i < TileCount; ++i) {
      ASSERT_EQ(cells->BackColour(i), levels().GetTile(levels().CurrentLevel(), i)) << "cell " << i;
    }
  }

  FakeDialogs* dialogs = nullptr;
  // Outlives the window, as in the editor; held apart, so that a harness can be swapped.
  std::unique_ptr<EditedPack> edited = std::make_unique<EditedPack>();
  std::unique_ptr<frmMain> window;
  CellArray* cells = nullptr;
  OverlayLabel* overlay = nullptr;
  QScrollBar* scroller = nullptr;
  QPushButton* add = nullptr;
  QPushButton* remove = nullptr;
  QLineEdit* caption = nullptr;
};

class EditorTest : public ::testing::Test, public EditorHarness {};

}  // namespace quilvo::testing
