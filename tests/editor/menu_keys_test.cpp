// The access keys: every menu item and button has one of its own, in every language, and a letter
// typed while a menu is open picks the item it marks, never the tool whose key it also is.
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include <map>

#include "editor/window/editor_settings.h"
#include "editor_fixture.h"
#include "language.h"
#include "temp_dir.h"

namespace quilvo::testing {
namespace {

// The key that Alt and the letter after an & give, or 0.
int AccessKey(const QString& text) { return QKeySequence::mnemonic(text)[0].key(); }

// The language first, so that the window is made in it.
struct LanguageFirst {
  explicit LanguageFirst(const char* language) : inLanguage(language) {}
  InLanguage inLanguage;
};

class MenuKeysTest : public ::testing::TestWithParam<const char*>,
                     public LanguageFirst,
                     public EditorHarness {
 public:
  MenuKeysTest() : LanguageFirst(GetParam()) {
    // A full Open Recent menu: its items are numbered 1 to 9, then 0.
    QStringList files;
    for (int n = 0; n < RecentFiles::MaxFiles; ++n)
      files << QString::fromStdString(dir.path().string()) + QStringLiteral("/P%1.8xp").arg(n);
    OpenSettings()->setValue("recentFiles", files);
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    overlay->setFocus();  // where the tools' keys act
  }
  ~MenuKeysTest() override {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }

  // The items of a menu as it shows them; the menu bar's own are its menus.
  static QList<QAction*> Items(QWidget* menu) {
    if (auto* popup = qobject_cast<QMenu*>(menu)) emit popup->aboutToShow();
    QList<QAction*> items;
    for (QAction* action : menu->actions()) {
      if (!action->isSeparator()) items.push_back(action);
    }
    return items;
  }
  // Alt and the menu's letter, on the window, then each letter on the menu open at the time, as
  // the keyboard's input goes to an open menu.
  void Type(QMenu* menu, const QList<int>& letters) {
    QTest::keyClick(window.get(), static_cast<Qt::Key>(AccessKey(menu->title())), Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 2000));
    for (const int letter : letters) {
      QTest::keyClick(QApplication::activePopupWidget(), static_cast<Qt::Key>(letter));
    }
  }

  TempDir dir;
};

TEST_P(MenuKeysTest, EveryItemAndButtonHasAnAccessKeyOfItsOwn) {
  // The menu bar's titles and the buttons share the window; each menu's items share the menu.
  std::vector<std::pair<QString, QList<QAction*>>> groups = {
      {"the window", Items(window->menuBar())}};
  QList<QString> windowTexts;
  for (QAction* title : groups[0].second) windowTexts << title->text();
  windowTexts << add->text() << remove->text();
  for (QAction* title : Items(window->menuBar())) {
    std::vector<QMenu*> menus = {title->menu()};
    while (!menus.empty()) {
      QMenu* menu = menus.back();
      menus.pop_back();
      groups.push_back({menu->objectName(), Items(menu)});
      for (QAction* item : groups.back().second) {
        if (item->menu()) menus.push_back(item->menu());
      }
    }
  }
  ASSERT_GE(groups.size(), 9u);  // the menu bar, six menus, Open Recent, Export
  for (const auto& [group, items] : groups) {
    QStringList texts = windowTexts;
    if (group != "the window") {
      texts.clear();
      for (QAction* item : items) texts << item->text();
    }
    std::map<int, QString> taken;
    for (const QString& text : texts) {
      const int key = AccessKey(text);
      EXPECT_NE(key, 0) << text.toStdString() << " in " << group.toStdString();
      const auto [at, fresh] = taken.emplace(key, text);
      EXPECT_TRUE(fresh || key == 0) << text.toStdString() << " and " << at->second.toStdString()
                                     << " in " << group.toStdString();
    }
  }
}

// Every menu's every item that can be chosen, by Alt, the menu's letter and the item's, with the
// items' work held back: the item is chosen or its menu opens, and the tool stays as it was.
TEST_P(MenuKeysTest, AltAndTwoLettersChooseEveryItemAndNeverATool) {
  QAction* togglePen = Find<QAction>("togglePenAction");
  for (QAction* title : Items(window->menuBar())) {
    QMenu* menu = title->menu();
    for (QAction* item : Items(menu)) {
      if (!item->isEnabled()) continue;  // as Undo with nothing to undo: it cannot be chosen
      SCOPED_TRACE(PlainText(title->text() + QStringLiteral(" > ") + item->text()).toStdString());
      const QSignalBlocker heldBack(item);
      QSignalSpy chosen(window->menuBar(), &QMenuBar::triggered);
      Type(menu, {AccessKey(item->text())});
      if (item->menu()) {
        EXPECT_EQ(QApplication::activePopupWidget(), item->menu());
      } else {
        ASSERT_EQ(chosen.size(), 1);
        EXPECT_EQ(chosen[0][0].value<QAction*>(), item);
      }
      while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      // A tool chosen from the Tools menu is checked all the same; any other tool is a fault.
      if (menu->objectName() != "toolsMenu") {
        EXPECT_TRUE(togglePen->isChecked());
      }
      togglePen->setChecked(true);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, MenuKeysTest, ::testing::Values("en", "de", "fr"));

// Two actions with one key would both be ambiguous and neither act, unless each works in a part
// of the window of its own (the grid's keys and the overview's).
TEST_F(EditorTest, NoTwoActionsShareAKeyWhereBothWork) {
  const auto places = [](QAction* action) {
    QSet<QObject*> widgets;
    for (QObject* object : action->associatedObjects()) {
      if (!qobject_cast<QMenu*>(object) && !qobject_cast<QToolBar*>(object)) widgets.insert(object);
    }
    return widgets;
  };
  const QList<QAction*> actions = window->findChildren<QAction*>();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    for (qsizetype j = i + 1; j < actions.size(); ++j) {
      for (const QKeySequence& key : actions[i]->shortcuts()) {
        if (!actions[j]->shortcuts().contains(key)) continue;
        const bool apart = actions[i]->shortcutContext() == Qt::WidgetWithChildrenShortcut &&
                           actions[j]->shortcutContext() == Qt::WidgetWithChildrenShortcut &&
                           !places(actions[i]).intersects(places(actions[j]));
        EXPECT_TRUE(apart) << key.toString().toStdString() << ": "
                           << actions[i]->objectName().toStdString() << " and "
                           << actions[j]->objectName().toStdString();
      }
    }
  }
}

using EnglishMenuKeysTest = MenuKeysTest;

TEST_P(EnglishMenuKeysTest, TheLettersWorkAsTheItemsAndButtonsDo) {
  // Alt+F, E, Enter: the first picture export, not New; Alt+T, R: the Rectangle from the menu.
  Type(Find<QMenu>("mnuFile"), {Qt::Key_E});
  EXPECT_EQ(QApplication::activePopupWidget(), Find<QMenu>("exportMenu"));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(Find<QAction>("togglePenAction")->isChecked());
  Type(Find<QMenu>("toolsMenu"), {Qt::Key_R});
  EXPECT_TRUE(Find<QAction>("rectangleAction")->isChecked());
  // Alt+L, A adds a level; Alt+A and Alt+D press the buttons and leave the focus where it was.
  Type(Find<QMenu>("levelMenu"), {Qt::Key_A});
  EXPECT_EQ(window->Document().LevelCount(), 2);
  // The offscreen platform hands the activation to the closed menu; a desktop gives it back.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  caption->setFocus();
  QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->Document().LevelCount() == 3; }, 2000));
  QTest::keyClick(window.get(), Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->Document().LevelCount() == 2; }, 2000));
  EXPECT_EQ(QApplication::focusWidget(), caption);
}

INSTANTIATE_TEST_SUITE_P(English, EnglishMenuKeysTest, ::testing::Values("en"));

}  // namespace
}  // namespace quilvo::testing
