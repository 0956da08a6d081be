#include "runtime/qt/message_box.h"

#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <QWindow>
#include <algorithm>

#include "runtime/core/host_texts.h"
#include "runtime/qt/base/fonts.h"
#include "runtime/qt/wayland/focus_handback.h"
#include "runtime/qt/wayland/modal_mark.h"
#include "runtime/qt/wayland/window_activation.h"
#include "runtime/qt/window_system/last_frame.h"
#include "runtime/qt/window_system/platform_choice.h"
#include "runtime/qt/window_system/title_bar.h"
#include "runtime/qt/window_system/window_state_guard.h"

namespace rt::qt {

namespace {

// The width that a window manager needs for the whole title beside its icon and its
// controls, in the desktop's title font; the title bar is about as tall as the font.
int WidthForTitle(const QString& title) {
    const QFontMetrics metrics(TitleFont());
    return BoxWidthForTitle(metrics.horizontalAdvance(title), metrics.height(), 1);
}

}  // namespace

MessageBox::MessageBox(QWidget* owner, const QString& title, const QString& text)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    setWindowModality(Qt::NonModal);
    setSizeGripEnabled(false);

    auto* message = new QLabel(text, this);
    message->setTextFormat(Qt::PlainText);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons));
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(message);
    layout->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    layout->addWidget(buttons);
    const QMargins margins = layout->contentsMargins();
    message->setMinimumWidth(WidthForTitle(title) - margins.left() - margins.right());
    if (DrawsOwnTitleBars()) {
        FrameWithTitleBar(this, body);
    } else {
        auto* whole = new QVBoxLayout(this);
        whole->setContentsMargins(0, 0, 0, 0);
        whole->addWidget(body);
    }
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);
    ok_->setFocus(Qt::OtherFocusReason);
}

void MessageBox::Run(const std::function<void()>& shown) {
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    // A window manager may be asked (by a key, a menu or a script) to fill the screen
    // with the box, which would then lose its title bar and with it the program's title.
    KeepNormalState(this);
    if (parentWidget())
        wayland::MarkModal(windowHandle());
    raise();
    activateWindow();
    if (!isVisible())
        return;
    // Queued to the loop: should the box close before it runs, the call goes with it.
    QMetaObject::invokeMethod(&loop, shown, Qt::QueuedConnection);
    loop.exec();
}

void MessageBox::Recall() {
    raise();
    if (parentWidget())
        wayland::ActivateWindow(windowHandle(), parentWidget()->windowHandle());
}

void MessageBox::done(int result) {
    // The box closes once Qt is done with its last frame. Handing the focus back takes the
    // box off the screen, after which a compositor may never answer that frame.
    if (!MayGoNow(this, [this, result] { done(result); }))
        return;
    if (isVisible() && parentWidget() && parentWidget()->isVisible())
        wayland::HandFocusBack(windowHandle(), parentWidget()->windowHandle());
    QDialog::done(result);
}

}  // namespace rt::qt
