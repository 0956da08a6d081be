// The mole game in a real offscreen window, and clicks sent the way a player's reach it.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "molegame/mole_game.h"
#include "runtime/qt/qt_host.h"
#include "runtime/sim/fixed_draws.h"

namespace qt_test {

class QtMoleTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(window_handle())); }

    QWindow* window_handle() const { return host.form()->windowHandle(); }
    rt::Control& operator[](const char* name) { return host.window()[name]; }
    QString Score() { return QString::fromStdString(host.window()["xianshicishu"].Text()); }

    // Through the window, as the window system delivers a click: modal blocking applies.
    void ClickPixel(QPoint at) { QTest::mouseClick(window_handle(), Qt::LeftButton, {}, at); }
    void ClickView(const char* name) { ClickPixel(host.view(name)->geometry().center()); }

    // 0.5 never calls the king and puts the mole at Left 4750, Top 3150.
    rt::FixedDraws draws{0.5f};
    rt::qt::QtHost host{draws};
    molegame::MoleGame& game = host.Open<molegame::MoleGame>();
};

}  // namespace qt_test
