// Kestrafel's real window on the offscreen platform, at scale 2 unless moved to another
// screen, and what the tests know of its layout.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <ostream>

#include "molegame/mole_game.h"
#include "runtime/core/units.h"
#include "support/qt/real_window.h"

namespace hidpi_test {

// Logical pixels of the client area that no control covers before a game: below the
// level buttons, and right of them.
inline const QRect kBareLawn[] = {QRect(0, 285, 684, 135), QRect(500, 0, 184, 285)};

// A picture box, its picture, and a place for it on the bare lawn with lawn on every
// side, in logical pixels. The places are multiples of 4, whole device pixels at the
// ratios 1.25 and 1.5 too, and the two boxes do not overlap.
struct Box {
    const char* name;
    const char* picture;
    QRect place;
};

inline const Box kBoxes[] = {
    {"dishutupian", "mole", QRect(540, 300, 49, 57)},
    {"dishuking", "king", QRect(600, 300, 73, 81)},
};

inline void PrintTo(const Box& box, std::ostream* os) {
    *os << box.picture;
}

class MoleWindowTest : public test_support::RealWindowTest<molegame::MoleGame> {
protected:
    // Shows a picture box at its place.
    void Show(const Box& box) {
        rt::Control& control = host.window()[box.name];
        control.SetLeft(static_cast<float>(box.place.left() * rt::kTwipsPerPixel));
        control.SetTop(static_cast<float>(box.place.top() * rt::kTwipsPerPixel));
        control.SetVisible(true);
        host.Present();
    }

    // Moves the window onto the screen of the given device pixel ratio (see screens.cpp).
    void MoveToRatio(qreal ratio) {
        const QString name = QStringLiteral("ratio%1").arg(ratio);
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->name() == name) {
                handle()->setScreen(screen);
                form()->move(screen->geometry().topLeft() + QPoint(20, 20));
            }
        }
        ASSERT_EQ(form()->devicePixelRatioF(), ratio) << "no screen " << name.toStdString();
    }
};

}  // namespace hidpi_test
