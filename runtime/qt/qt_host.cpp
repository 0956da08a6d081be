#include "runtime/qt/qt_host.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#include "runtime/core/host_texts.h"
#include "runtime/core/units.h"
#include "runtime/qt/base/to_qstring.h"
#include "runtime/qt/input.h"
#include "runtime/qt/message_box.h"
#include "runtime/qt/views/accessibility.h"

namespace rt::qt {

QtHost::QtHost(Random& random) : GameHost(random) {
    InstallAccessibility();
}

QtHost::~QtHost() {
    // The window first: its widgets hold the views, and its close must find the clock.
    window_.reset();
}

QWidget* QtHost::view(std::string_view name) const {
    return views_->widget(window()[name].id());
}

void QtHost::BuildWindow() {
    window_ = std::make_unique<FormWindow>(window().spec(), [this] { Close(); });
    views_ = std::make_unique<FormViews>(window(), client());
}

void QtHost::ShowWindow() {
    window_->Show();
    input_ = new InputTranslator(*this, form(), client());
    // The window manager or the compositor may activate the game window under a box that
    // is up: the player clicked its title, or restored it from the task bar.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, form(), [this](QWindow* now) {
        if (now && now == form()->windowHandle())
            WindowActivated();
    });
}

void QtHost::Present() {
    views_->Sync(window(), focus());
}

void QtHost::RunMessageBox(std::string_view text) {
    MessageBox box(form(), ToQString(window().spec().message_title), ToQString(text));
    message_box_ = &box;
    box.Run([this, &text] { MessageShown(text); });
    message_box_ = nullptr;
}

void QtHost::RecallMessageBox() {
    if (message_box_)
        message_box_->Recall();
}

void QtHost::CloseMessageBox() {
    // The box's own event loop ends with it; the program's ends, as Qt's always does,
    // once its last window has gone.
    if (message_box_)
        message_box_->reject();
}

void QtHost::ShowFatal(std::string_view what) {
    const QString text = ToQString(FatalErrorText(what));
    MessageBox box(form()->isVisible() ? form() : nullptr, ToQString(window().spec().message_title),
                   text);
    box.Run([] {});
    QCoreApplication::exit(1);
}

}  // namespace rt::qt
