// Clicks, keys and assistive technology in the real widgets of the mole game.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <map>
#include <string>

#include "real_mole_window.h"

namespace {

using qt_test::QtMoleTest;

// The cast is unchecked, so name must belong to a control whose view is a QLineEdit, as
// xianshicishu and TimeBox are.
QLineEdit* Box(rt::qt::QtHost& host, const char* name) {
    return static_cast<QLineEdit*>(host.view(name));
}

// The choice of level and the mole share the window in turn: Start hides its own button and the
// level buttons, and shows the mole.
TEST_F(QtMoleTest, StartClickBeginsTheGameAndHidesTheChoice) {
    ClickOn("start");
    EXPECT_TRUE((*this)["Timer2"].Enabled());
    EXPECT_FALSE(host.view("start")->isVisibleTo(host.form()));
    EXPECT_FALSE(host.view("normal")->isVisibleTo(host.form()));
    EXPECT_TRUE(host.view("dishutupian")->isVisibleTo(host.form()));
    // The box counts seconds, so a full game of 60000 ms opens at 60.
    EXPECT_EQ(Box(host, "TimeBox")->text(), QStringLiteral("60"));
}

TEST_F(QtMoleTest, ClickOnALabelIsNoMissButBareLawnIs) {
    ClickOn("start");
    (*this)["Timer1"].SetEnabled(false);
    // The points are in pixels here, not in twips as on the headless host. No mole is hit in this
    // test, so a score still at 0 after four clicks means that none of them cost the 25 points of
    // a miss.
    ClickAt(QPoint(10, 10));   // "Score："
    ClickAt(QPoint(115, 25));  // Label1's rectangle beyond its text
    ClickAt(QPoint(10, 45));   // "Time："
    ClickAt(QPoint(120, 10));  // the score box
    EXPECT_EQ(Score(), QStringLiteral("0"));
    ClickAt(QPoint(600, 380));  // bare lawn
    EXPECT_EQ(Score(), QStringLiteral("-25"));
    // Score() reads the control's text and Box() the widget's, so the two checks together show
    // that the change also reached the screen.
    EXPECT_EQ(Box(host, "xianshicishu")->text(), QStringLiteral("-25"));
}

// The same point costs 25 points once a game is running; before the first Start it must cost
// nothing.
TEST_F(QtMoleTest, LawnClickBeforeTheFirstGameIsNoMiss) {
    ClickAt(QPoint(600, 380));
    EXPECT_EQ(Score(), QStringLiteral("0"));
}

TEST_F(QtMoleTest, TypingIntoATextBoxChangesNothing) {
    // Ctrl+V below needs something to paste. Digits are used so that a box which merely filtered
    // out letters would still be caught.
    QApplication::clipboard()->setText(QStringLiteral("999"));
    for (const char* name : {"xianshicishu", "TimeBox"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = Box(host, name);
        ClickOn(name);
        // The keys are sent to the window, which passes them on to the focused widget. Without
        // this check the test could pass with the keys going elsewhere.
        ASSERT_EQ(host.form()->focusWidget(), box);
        const QString before = box->text();
        for (char c : std::string("12a-"))
            QTest::keyClick(handle(), c);
        // End comes before Backspace and Home before Delete so that each has a character to
        // remove; at the other end of the text it would do nothing even in an editable box.
        QTest::keyClick(handle(), Qt::Key_End);
        QTest::keyClick(handle(), Qt::Key_Backspace);
        QTest::keyClick(handle(), Qt::Key_Home);
        QTest::keyClick(handle(), Qt::Key_Delete);
        QTest::keyClick(handle(), 'v', Qt::ControlModifier);
        // Select all has to come before the cut, which has no effect without a selection.
        QTest::keyClick(handle(), 'a', Qt::ControlModifier);
        QTest::keyClick(handle(), 'x', Qt::ControlModifier);
        QTest::keyClick(handle(), 'z', Qt::ControlModifier);
        // The widget and the control behind it are compared separately, since an edit could change
        // one and not the other.
        EXPECT_EQ(box->text(), before);
        EXPECT_EQ(QString::fromStdString((*this)[name].Text()), before);
    }
}

TEST_F(QtMoleTest, CaretAndSelectionStillWorkInATextBox) {
    (*this)["xianshicishu"].SetText("12345");
    rt::HostSeam::RaiseClick(host, (*this)["Label1"].id());
    QLineEdit* box = Box(host, "xianshicishu");
    ASSERT_EQ(host.form()->focusWidget(), box);
    // With the five characters "12345", End puts the caret at 5 and Home at 0. Two steps right
    // with Shift from there select "12". A disabled box would fail here, so the boxes must refuse
    // edits while still taking keys.
    QTest::keyClick(handle(), Qt::Key_End);
    EXPECT_EQ(box->cursorPosition(), 5);
    QTest::keyClick(handle(), Qt::Key_Home);
    EXPECT_EQ(box->cursorPosition(), 0);
    QTest::keyClick(handle(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(handle(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), QStringLiteral("12"));
}

// Used both for what the test expects of a control and for what the accessibility tree reports.
struct AccessibleCase {
    QAccessible::Role role;
    QString name;  // empty: not checked
    bool invisible;
};

// Maps each direct child of the form by its object name, which the tests take to be the control's
// name. If the form has no interface the map is empty, and the caller's lookup then fails.
std::map<std::string, AccessibleCase> AccessibleChildren(QWidget* form) {
    std::map<std::string, AccessibleCase> found;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form);
    if (!iface)
        return found;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || !child->object())
            continue;
        // Names must be unique among the children: a later child with the same name would replace
        // the earlier one.
        found[child->object()->objectName().toStdString()] = {
            child->role(), child->text(QAccessible::Name), child->state().invisible != 0};
    }
    return found;
}

TEST_F(QtMoleTest, AssistiveTechnologySeesEachControlWithItsRoleAndName) {
    const std::map<std::string, AccessibleCase> found = AccessibleChildren(host.form());
    // The state is that of the window before Start, so the mole, the king and the king's banner
    // are reported as invisible. The banner's number, showkinghp, has no fixed name to compare.
    const std::pair<const char*, AccessibleCase> expected[] = {
        {"Label1", {QAccessible::StaticText, QStringLiteral("Score："), false}},
        {"Label2", {QAccessible::StaticText, QStringLiteral("Time："), false}},
        {"Label3", {QAccessible::StaticText, QStringLiteral("地鼠王出现!!! HP:"), true}},
        {"showkinghp", {QAccessible::StaticText, {}, true}},
        {"dishutupian", {QAccessible::Graphic, QStringLiteral("mole"), true}},
        {"dishuking", {QAccessible::Graphic, QStringLiteral("mole king"), true}},
        {"xianshicishu", {QAccessible::EditableText, {}, false}},
        {"TimeBox", {QAccessible::EditableText, {}, false}},
        {"normal", {QAccessible::RadioButton, QStringLiteral("normal"), false}},
        {"lunatic", {QAccessible::RadioButton, QStringLiteral("lunatic"), false}},
        {"start", {QAccessible::Button, QStringLiteral("Start"), false}},
    };
    // The loop runs over the expected controls, so a child that is not in the table, such as easy
    // or hard, does not fail the test.
    for (const auto& [name, want] : expected) {
        SCOPED_TRACE(name);
        const auto it = found.find(name);
        // This must stop the test, because the lines below dereference the iterator.
        ASSERT_NE(it, found.end()) << "not exposed";
        EXPECT_EQ(it->second.role, want.role);
        if (!want.name.isEmpty()) {
            EXPECT_EQ(it->second.name, want.name);
        }
        EXPECT_EQ(it->second.invisible, want.invisible);
    }
}

TEST_F(QtMoleTest, ScreenReaderCanReadTheScoreAndTheTime) {
    ClickOn("start");
    QAccessibleInterface* score = QAccessible::queryAccessibleInterface(host.view("xianshicishu"));
    QAccessibleInterface* time = QAccessible::queryAccessibleInterface(host.view("TimeBox"));
    // Both pointers are used right after this, so a missing interface has to end the test here.
    ASSERT_TRUE(score && time);
    EXPECT_EQ(score->text(QAccessible::Value), QStringLiteral("0"));
    EXPECT_EQ(time->text(QAccessible::Value), QStringLiteral("60"));
    // The tree is read again after Start, and the flags have swapped: the mole was invisible
    // before and the start button was not.
    const auto found = AccessibleChildren(host.form());
    EXPECT_FALSE(found.at("dishutupian").invisible);
    EXPECT_TRUE(found.at("start").invisible);
}

}  // namespace
