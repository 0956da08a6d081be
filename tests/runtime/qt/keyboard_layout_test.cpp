// Bindolay's paddle keys in a real window on the xcb platform, each key sent by its place
// on the keyboard under a real layout: the key that types A moves the paddle left and the
// one that types D right, wherever the layout puts them and with Shift held or Caps Lock
// on; where the layout types no Latin letters, the keys at the US A and D places do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ballgame/ball_game.h"
#include "support/qt/real_window.h"
#include "x_keyboard.h"

namespace keyboard_test {
namespace {

constexpr float kPaddleStart = 2280;
constexpr float kStep = 65;

// What Qt made of a key at the window, before the host saw it.
struct SeenKey {
    QEvent::Type type;
    int key;
    quint32 scan_code;
    QString text;
    bool repeat;
};

std::string Describe(const SeenKey& k) {
    return QStringLiteral("Qt key 0x%1, scan code %2, text \"%3\"%4")
        .arg(k.key, 0, 16)
        .arg(k.scan_code)
        .arg(k.text, k.repeat ? QStringLiteral(", repeat") : QString())
        .toStdString();
}

// Every key that reaches the window; while `swallow` is set, the game sees none of them.
class KeyLog : public QObject {
public:
    std::vector<SeenKey> keys;
    bool swallow = false;

    // Whether the key at this place has come up, not as a repeat, since entry `from`.
    bool Released(quint32 scan_code, std::size_t from) const {
        for (std::size_t i = from; i < keys.size(); ++i) {
            if (keys[i].type == QEvent::KeyRelease && keys[i].scan_code == scan_code &&
                !keys[i].repeat)
                return true;
        }
        return false;
    }
    std::vector<SeenKey> PressesOf(quint32 scan_code, std::size_t from) const {
        std::vector<SeenKey> presses;
        for (std::size_t i = from; i < keys.size(); ++i) {
            if (keys[i].type == QEvent::KeyPress && keys[i].scan_code == scan_code)
                presses.push_back(keys[i]);
        }
        return presses;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        const auto* k = static_cast<QKeyEvent*>(event);
        keys.push_back({k->type(), k->key(), k->nativeScanCode(), k->text(), k->isAutoRepeat()});
        return swallow;
    }
};

// What the A place types on each layout, as Qt's key: it shows which keymap Qt has.
int KeyAtPlaceA(std::string_view layout) {
    if (layout == "fr")
        return Qt::Key_Q;
    if (layout == "ru")
        return 0x0424;  // Ф
    if (layout == "el")
        return 0x0391;  // Α
    return Qt::Key_A;
}

// A Bindolay window, active, with its keys logged before the host sees them.
class KeyboardWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "these tests need an X display with a window manager; run them under "
               "tests/support/sessions/x_session.sh";
        // The session skips the whole test where setxkbmap is missing.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("setxkbmap")).isEmpty())
            << "setxkbmap is not installed: no layout can be switched";
        switches_layouts_ = true;
        ASSERT_EQ(keys.error(), "");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.form(), test_support::kPatienceMs));
        ASSERT_TRUE(QTest::qWaitForWindowActive(host.form(), test_support::kPatienceMs))
            << "the window manager did not activate the window";
        host.form()->windowHandle()->installEventFilter(&log);
    }

    void TearDown() override {
        if (!switches_layouts_)
            return;
        if (keys.CapsLocked())
            keys.UnlockCaps();
        EXPECT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")}), 0);
    }

    rt::Control& Ctl(std::string_view name) { return host.window()[name]; }
    bool Playing() { return Ctl("Timer1").Enabled() && !Ctl("restart").Visible(); }

    // Waits until the key at a place has come up; then what Qt made of its first press.
    std::optional<SeenKey> WaitUntilReleased(unsigned place, std::size_t from) {
        if (!QTest::qWaitFor([&] { return log.Released(place, from); }, test_support::kPatienceMs))
            return std::nullopt;
        const std::vector<SeenKey> presses = log.PressesOf(place, from);
        if (presses.empty())
            return std::nullopt;
        return presses.front();
    }

    std::optional<SeenKey> Tap(unsigned place) {
        const std::size_t from = log.keys.size();
        keys.Press(place);
        keys.Release(place);
        return WaitUntilReleased(place, from);
    }

    // Switches the server's layout and waits until Qt has reloaded its keymap, which it
    // does when the server announces the new keyboard; the probes never reach the game.
    void SetLayout(const char* layout) {
        ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QString::fromUtf8(layout)}), 0)
            << "setxkbmap " << layout << " failed";
        const int wanted = KeyAtPlaceA(layout);
        std::optional<SeenKey> seen;
        log.swallow = true;
        for (int probe = 0; probe < 50 && !(seen && seen->key == wanted); ++probe) {
            if (probe > 0)
                QTest::qWait(20);
            seen = Tap(kPlaceA);
        }
        log.swallow = false;
        ASSERT_TRUE(seen) << "the window never had the probe key";
        ASSERT_EQ(seen->key, wanted) << "Qt has not taken up the " << layout
                                     << " keymap: the A place gives " << Describe(*seen);
    }

    // Presses the start button, which has the focus, with Space.
    void StartGame() {
        ASSERT_EQ(QApplication::focusWidget(), host.view("restart"));
        ASSERT_TRUE(Tap(kPlaceSpace)) << "the window never had Space";
        ASSERT_TRUE(Playing());
        ASSERT_EQ(Ctl("ban").Left(), kPaddleStart);
        Ctl("Timer1").SetEnabled(false);  // the ball stays where it is and cannot fall
    }

    KeyLog log;
    XKeyboard keys;
    // Destroyed first: the window goes before the log it feeds.
    test_support::RealWindow<ballgame::BallGame> real;
    rt::qt::QtHost& host = real.host;

private:
    bool switches_layouts_ = false;
};

enum class Hold { Nothing, Shift, CapsLock };

struct KeyCase {
    const char* layout;
    unsigned place;
    Hold hold;
    float moved;
};

const KeyCase kCases[] = {
    {"us", kPlaceA, Hold::Nothing, -kStep},
    {"us", kPlaceD, Hold::Nothing, kStep},
    {"us", kPlaceQ, Hold::Nothing, 0},
    {"us", kPlaceA, Hold::Shift, -kStep},
    {"us", kPlaceD, Hold::CapsLock, kStep},
    // AZERTY: A at the US Q place, Q at the US A place.
    {"fr", kPlaceQ, Hold::Nothing, -kStep},
    {"fr", kPlaceA, Hold::Nothing, 0},
    {"fr", kPlaceD, Hold::Nothing, kStep},
    {"fr", kPlaceQ, Hold::Shift, -kStep},
    // Cyrillic: ф at the A place, в at D, й at Q.
    {"ru", kPlaceA, Hold::Nothing, -kStep},
    {"ru", kPlaceD, Hold::Nothing, kStep},
    {"ru", kPlaceQ, Hold::Nothing, 0},
    {"ru", kPlaceA, Hold::Shift, -kStep},
    {"ru", kPlaceD, Hold::CapsLock, kStep},
    // Greek: α at the A place, δ at D; the Q place types a semicolon.
    {"el", kPlaceA, Hold::Nothing, -kStep},
    {"el", kPlaceD, Hold::Nothing, kStep},
    {"el", kPlaceQ, Hold::Nothing, 0},
    {"el", kPlaceD, Hold::Shift, kStep},
};

std::string Name(const KeyCase& c) {
    std::string name = c.layout;
    name += c.place == kPlaceA ? "_APlace" : c.place == kPlaceD ? "_DPlace" : "_QPlace";
    if (c.hold == Hold::Shift)
        name += "_Shift";
    if (c.hold == Hold::CapsLock)
        name += "_CapsLock";
    return name;
}

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << Name(c);
}

std::string CaseName(const ::testing::TestParamInfo<KeyCase>& param) {
    return Name(param.param);
}

class PaddleKeyTest : public KeyboardWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PaddleKeyTest, MovesThePaddleByTheLetterTheLayoutTypes) {
    const KeyCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SetLayout(c.layout));
    ASSERT_NO_FATAL_FAILURE(StartGame());
    if (c.hold == Hold::CapsLock) {
        ASSERT_TRUE(Tap(kPlaceCapsLock)) << "the window never had Caps Lock";
        ASSERT_TRUE(keys.CapsLocked());
    }
    if (c.hold == Hold::Shift)
        keys.Press(kPlaceShiftLeft);
    const std::optional<SeenKey> seen = Tap(c.place);
    if (c.hold == Hold::Shift)
        keys.Release(kPlaceShiftLeft);

    ASSERT_TRUE(seen) << "the window never had the key";
    std::printf("%s: %s\n", Name(c).c_str(), Describe(*seen).c_str());
    if (c.hold != Hold::Nothing) {
        EXPECT_TRUE(seen->text.size() == 1 && seen->text[0].isUpper())
            << "Shift or Caps Lock did not take effect: " << Describe(*seen);
    }
    EXPECT_EQ(Ctl("ban").Left(), kPaddleStart + c.moved) << Describe(*seen);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaddleKeyTest, ::testing::ValuesIn(kCases), CaseName);

using HeldKeyTest = KeyboardWindowTest;

// The server repeats a held key, and each press that reaches the window moves the paddle
// a step.
TEST_F(HeldKeyTest, EveryRepeatMovesThePaddleAStep) {
    const XKeyboard::Repeat repeat = keys.RepeatAt(kPlaceD);
    // Xvfb repeats held keys unless told not to: a server that does not is a fault of the
    // session, not a case to pass over.
    ASSERT_TRUE(repeat.on) << "the X server does not repeat this key";
    ASSERT_NO_FATAL_FAILURE(SetLayout("us"));
    ASSERT_NO_FATAL_FAILURE(StartGame());

    const std::size_t from = log.keys.size();
    keys.Press(kPlaceD);
    // Held until the window has seen a few repeats, however long the server takes.
    const bool repeated = QTest::qWaitFor([&] { return log.PressesOf(kPlaceD, from).size() > 3; },
                                          test_support::kPatienceMs);
    keys.Release(kPlaceD);
    ASSERT_TRUE(repeated) << "no repeat of a held key";
    ASSERT_TRUE(WaitUntilReleased(kPlaceD, from)) << "the window never had the release";

    // Qt on X11 tells a repeat from a new press by a release and a press with the same
    // time stamp that it finds together; on a busy machine the press may come in a read
    // of its own, and Qt then reports a release and a fresh press. Either way each press
    // is a step of the paddle, and the first is no repeat.
    const std::vector<SeenKey> presses = log.PressesOf(kPlaceD, from);
    std::printf("repeat after %u ms every %u ms: %zu presses\n", repeat.delay_ms,
                repeat.interval_ms, presses.size());
    EXPECT_FALSE(presses.front().repeat);
    EXPECT_EQ(Ctl("ban").Left(), kPaddleStart + kStep * static_cast<float>(presses.size()));
}

}  // namespace
}  // namespace keyboard_test
