// The mole game in its real window on the offscreen platform.
#pragma once

#include <QString>

#include "molegame/mole_game.h"
#include "support/qt/real_window.h"

namespace qt_test {

class QtMoleTest : public test_support::RealWindowTest<molegame::MoleGame> {
protected:
    QString Score() { return QString::fromStdString((*this)["xianshicishu"].Text()); }
};

}  // namespace qt_test
