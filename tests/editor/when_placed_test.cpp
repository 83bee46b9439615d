// The start's questions wait for the window to be placed on the screen, and no longer than that.
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "editor/window/when_placed.h"

namespace quilvo::testing {
namespace {

TEST(WhenPlacedTest, RunsOnceAfterTheWindowIsExposedOrAfterItsWait) {
  QWidget shown;
  int runs = 0;
  const auto run = [&] { ++runs; };
  new WhenPlaced(shown, run, 60'000);
  QTest::qWait(20);
  EXPECT_EQ(runs, 0);  // not yet on the screen
  shown.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
  EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }, 2000));
  shown.hide();
  shown.show();
  QTest::qWait(20);
  EXPECT_EQ(runs, 1);

  QWidget hidden;  // never exposed
  int late = 0;
  const auto runLate = [&] { ++late; };
  new WhenPlaced(hidden, runLate, 50);
  EXPECT_TRUE(QTest::qWaitFor([&] { return late == 1; }, 2000));
}

}  // namespace
}  // namespace quilvo::testing
