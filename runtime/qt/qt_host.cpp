#include "qt_host.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "accessibility.h"
#include "colours.h"
#include "control_view.h"
#include "form_surface.h"
#include "key_codes.h"
#include "message_box.h"
#include "title_bar.h"
#include "units.h"
#include "window_state_guard.h"

namespace rt::qt {

namespace {

// Every size of the program icon that the program carries, so that each panel and
// screen density gets art drawn for it.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    if (icon.availableSizes().isEmpty())
        icon.addFile(QStringLiteral(":/app.ico"));
    return icon;
}

}  // namespace

QtHost::QtHost(Random& random) : GameHost(random) {
    InstallAccessibility();
}

QtHost::~QtHost() {
    // Children first: the views belong to the surface, the timers to this object.
    form_.reset();
}

QWidget* QtHost::form() const {
    return form_.get();
}

QWidget* QtHost::client() const {
    return client_;
}

QWidget* QtHost::view(std::string_view name) const {
    return views_.at(static_cast<std::size_t>(window()[name].id()))->widget();
}

void QtHost::BuildWindow() {
    const WindowSpec& spec = window().spec();
    QCoreApplication::setApplicationName(ToQString(spec.message_title));
    QGuiApplication::setDesktopFileName(ToQString(spec.desktop_id));

    const Picture background(spec.picture);
    const QColor back = ToQColor(spec.back, QGuiApplication::palette());
    auto surface = std::make_unique<FormSurface>(nullptr, background, back);
    surface->setFixedSize(Pixels(spec.width), Pixels(spec.height));
    client_ = surface.get();
    if (DrawsOwnTitleBars()) {
        form_ = std::make_unique<QWidget>();
        FrameWithTitleBar(form_.get(), surface.release());  // the frame takes it
    } else {
        form_ = std::move(surface);
    }
    form_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    form_->setWindowTitle(ToQString(spec.caption));
    QApplication::setWindowIcon(ProgramIcon());
    form_->setWindowIcon(QApplication::windowIcon());
    form_->setAccessibleName(ToQString(spec.caption));
    form_->setAccessibleDescription(ToQString(spec.description));

    // After each handler the player sees what it changed. The headless host has no views,
    // and its ticks pay for no call.
    dispatcher().OnHandlerDone([this] { SyncViews(); });

    const std::size_t count = window().controls().size();
    views_.assign(count, nullptr);
    timers_.assign(count, nullptr);
    synced_.assign(count, ~std::uint64_t{0});
    for (const Control& c : window().controls()) {
        const auto id = static_cast<std::size_t>(c.id());
        if (c.kind() == ControlKind::Timer) {
            auto* timer = new QTimer(this);
            timer->setTimerType(Qt::PreciseTimer);
            connect(timer, &QTimer::timeout, this, [this, &c] { dispatcher().Tick(c); });
            timers_[id] = timer;
        } else {
            views_[id] = MakeView(c, client_);
        }
    }
    // raise() puts a widget in front of its siblings, so raising back to front leaves
    // the first control of the front-to-back order on top.
    const std::vector<int> order = window().FrontToBack();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        views_[static_cast<std::size_t>(*it)]->widget()->raise();
}

void QtHost::ShowWindow() {
    SyncViews();
    form_->show();
    // Input reaches the top-level QWindow before any widget; a filter on that one object
    // sees each press, release and key, and each auto-repeat, exactly once, and no other
    // event of the application passes through it.
    form_->windowHandle()->installEventFilter(this);
    KeepNormalState(form_.get());
    SyncFocus();
}

void QtHost::SyncViews() {
    for (const Control& c : window().controls()) {
        const auto id = static_cast<std::size_t>(c.id());
        if (views_[id] && synced_[id] != c.revision()) {
            synced_[id] = c.revision();
            ShowControl(*views_[id], c);
        }
    }
    SyncFocus();
}

void QtHost::SyncFocus() {
    if (!form_ || !form_->isVisible())
        return;
    const int id = focus();
    QWidget* wanted = id == kFormId ? client_ : views_[static_cast<std::size_t>(id)]->widget();
    if (form_->focusWidget() != wanted && wanted->isVisible())
        wanted->setFocus(Qt::OtherFocusReason);
}

void QtHost::TimerStarted(const Control& timer) {
    QTimer* t = timers_[static_cast<std::size_t>(timer.id())];
    if (timer.Interval() > 0) {
        t->start(timer.Interval());
    } else {
        t->stop();  // an interval of 0 never ticks
    }
    dispatcher().ForgetHeldTick(timer);
}

void QtHost::TimerStopped(const Control& timer) {
    timers_[static_cast<std::size_t>(timer.id())]->stop();
    dispatcher().ForgetHeldTick(timer);
}

void QtHost::StopTimers() {
    for (QTimer* t : timers_) {
        if (t)
            t->stop();
    }
}

bool QtHost::eventFilter(QObject* watched, QEvent* event) {
    if (form_ && watched == form_->windowHandle()) {
        if (event->type() == QEvent::Close) {
            Close();
            return false;  // the window goes on closing as usual
        }
        if (Translate(event))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// Native input to the input step. Returns true when the widgets must not see the event.
bool QtHost::Translate(QEvent* event) {
    InputResult result;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) {
                result = input().Other();
                break;
            }
            const QPointF at = client_->mapFrom(form_.get(), mouse->position());
            const float x = TwipsAt(at.x());
            const float y = TwipsAt(at.y());
            const bool release = event->type() == QEvent::MouseButtonRelease;
            if (!client_->rect().contains(at.toPoint())) {
                // The program's own title bar: a window matter. A press that ends there
                // still ends, with no click.
                if (release)
                    input().Release(x, y);
                return false;
            }
            // The second press of a double click is a press like the first.
            result = release ? input().Release(x, y) : input().Press(x, y);
            break;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            result = input().Key(KeyCode(*key), ShiftState(*key), key->isAutoRepeat());
            break;
        }
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            result = input().Other();
            break;
        default:
            return false;
    }
    if (result == InputResult::Dropped) {
        if (message_box_ && event->type() == QEvent::MouseButtonPress)
            message_box_->Recall();
        return true;
    }
    SyncViews();
    return result == InputResult::Taken;
}

void QtHost::Close() {
    // Before anything else: no handler and no tick may run once the player has closed
    // the window, whatever was going on.
    dispatcher().Close();
    StopTimers();
    // The box's own event loop ends with it; the program's ends, as Qt's always does,
    // once its last window has gone.
    if (message_box_)
        message_box_->reject();
}

void QtHost::ShowMessage(std::string_view text) {
    SyncViews();  // the player sees the window as the handler has left it so far
    dispatcher().Modal([&] {
        MessageBox box(form_.get(), ToQString(window().spec().message_title), ToQString(text));
        message_box_ = &box;
        box.Run();
        message_box_ = nullptr;
    });
}

void QtHost::Fatal(const std::exception& error) {
    StopTimers();
    const QString text = QStringLiteral(
                             "The game has stopped because of an error it cannot recover "
                             "from:\n\n") +
                         QString::fromUtf8(error.what());
    if (form_->isVisible()) {
        MessageBox box(form_.get(), ToQString(window().spec().message_title), text);
        box.Run();
    } else {
        MessageBox box(nullptr, ToQString(window().spec().message_title), text);
        box.Run();
    }
    QCoreApplication::exit(1);
}

}  // namespace rt::qt
