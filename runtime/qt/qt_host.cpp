#include "qt_host.h"

#include <QAccessible>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QWindow>
#include <cmath>

#include "accessibility.h"
#include "close_request.h"
#include "colours.h"
#include "fonts.h"
#include "key_codes.h"
#include "widgets.h"

namespace rt::qt {

namespace {

constexpr int kTwipsPerPixel = 15;

int Pixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QPixmap Picture(std::string_view name) {
    if (name.empty())
        return {};
    return QPixmap(QStringLiteral(":/") + ToQString(name) + QStringLiteral(".jpg"));
}

void SetColours(QWidget* widget, const ControlSpec& spec, QPalette::ColorRole back_role,
                QPalette::ColorRole fore_role) {
    QPalette palette = widget->palette();
    const QPalette& system = QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, back_role, ToQColor(spec.back, system));
        palette.setColor(group, fore_role, ToQColor(spec.fore, system));
    }
    widget->setPalette(palette);
}

}  // namespace

QtHost::QtHost(Random& random) : random_(random) {
    InstallAccessibility();
}

QtHost::~QtHost() {
    if (game_)
        game_->window().AttachClock(nullptr);
    // Children first: the views belong to the surface, the timers to this object.
    form_.reset();
}

QWidget* QtHost::form() const {
    return form_.get();
}

QWidget* QtHost::view(std::string_view name) const {
    return views_.at(static_cast<std::size_t>(game_->window()[name].id()));
}

void QtHost::Attach(std::unique_ptr<Game> game) {
    game_ = std::move(game);
    Window& window = game_->window();
    const WindowSpec& spec = window.spec();
    dispatcher_ = std::make_unique<Dispatcher>(window);
    dispatcher_->OnHandlerDone([this] { Sync(); });
    dispatcher_->OnFatal([this](const std::exception& e) { Fail(e); });

    QCoreApplication::setApplicationName(ToQString(spec.message_title));
    QGuiApplication::setDesktopFileName(ToQString(spec.desktop_id));
    const QPalette& system = QApplication::palette();
    form_ = std::make_unique<FormSurface>(Picture(spec.picture), ToQColor(spec.back, system));
    form_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    form_->setWindowTitle(ToQString(spec.caption));
    form_->setWindowIcon(QIcon(QStringLiteral(":/app.ico")));
    form_->setFixedSize(Pixels(spec.width), Pixels(spec.height));
    form_->setAccessibleName(ToQString(spec.caption));
    form_->setAccessibleDescription(ToQString(spec.description));
    // A click on the bare window leaves the focus where it was.
    form_->setFocusPolicy(Qt::NoFocus);
    form_->SetClickHandler([this] { dispatcher_->Click(kFormId); });
    BuildViews();
    Stack();

    window.AttachClock(this);
    dispatcher_->Load();
    if (dispatcher_->stopped())
        return;
    Sync();
    form_->show();
    // Key events reach the top-level QWindow first and then its focus widget; a filter
    // on that one object sees each press, and each auto-repeat, exactly once, and no
    // other event of the application passes through it.
    form_->windowHandle()->installEventFilter(this);
    const int first = window.FirstFocus();
    if (first != kFormId)
        views_[static_cast<std::size_t>(first)]->setFocus(Qt::OtherFocusReason);
}

void QtHost::BuildViews() {
    Window& window = game_->window();
    views_.assign(window.controls().size(), nullptr);
    timers_.assign(window.controls().size(), nullptr);
    synced_.assign(window.controls().size(), ~std::uint64_t{0});
    for (Control& c : window.controls()) {
        if (c.kind() == ControlKind::Timer) {
            auto* timer = new QTimer(this);
            timer->setTimerType(Qt::PreciseTimer);
            const int id = c.id();
            connect(timer, &QTimer::timeout, this,
                    [this, id] { dispatcher_->Tick(game_->window().control(id)); });
            timers_[static_cast<std::size_t>(id)] = timer;
            continue;
        }
        QWidget* view = BuildView(c);
        view->setGeometry(Pixels(c.Left()), Pixels(c.Top()), Pixels(c.Width()), Pixels(c.Height()));
        view->setObjectName(ToQString(c.name()));
        if (c.spec().font)
            view->setFont(SongFont(*c.spec().font));
        views_[static_cast<std::size_t>(c.id())] = view;
    }
    // Tab order follows the tab indexes; controls off the tab stop are passed by.
    QWidget* previous = nullptr;
    for (int id : window.TabOrder()) {
        QWidget* view = views_[static_cast<std::size_t>(id)];
        if (!window.control(id).spec().tab_stop)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, view);
        previous = view;
    }
}

QWidget* QtHost::BuildView(Control& c) {
    const ControlSpec& spec = c.spec();
    const QPalette& system = QApplication::palette();
    const int id = c.id();
    auto click = [this, id] { dispatcher_->Click(id); };
    switch (c.kind()) {
        case ControlKind::OptionButton: {
            auto* button = new QRadioButton(form_.get());
            SetColours(button, spec, QPalette::Button, QPalette::ButtonText);
            SetColours(button, spec, QPalette::Window, QPalette::WindowText);
            button->setAutoFillBackground(true);
            connect(button, &QRadioButton::clicked, this, [this, id, click] {
                if (dispatcher_->in_message() || dispatcher_->stopped())
                    return;
                game_->window().control(id).SetValue(true);
                click();
            });
            return button;
        }
        case ControlKind::CommandButton: {
            auto* button = new ButtonView(form_.get());
            SetColours(button, spec, QPalette::Button, QPalette::ButtonText);
            if (!spec.tab_stop)
                button->setFocusPolicy(Qt::ClickFocus);
            connect(button, &QPushButton::clicked, this, click);
            return button;
        }
        case ControlKind::TextBox: {
            auto* box = new TextBoxView(form_.get());
            SetColours(box, spec, QPalette::Base, QPalette::Text);
            box->setAccessibleName(ToQString(spec.description));
            return box;
        }
        case ControlKind::Label: {
            auto* label = new LabelView(form_.get());
            SetColours(label, spec, QPalette::Window, QPalette::WindowText);
            label->setAutoFillBackground(!spec.transparent);
            label->SetClickHandler(click);
            return label;
        }
        case ControlKind::PictureBox: {
            auto* picture =
                new PictureView(form_.get(), Picture(spec.picture), ToQColor(spec.back, system));
            picture->setAccessibleName(ToQString(spec.description));
            picture->SetClickHandler(click);
            return picture;
        }
        case ControlKind::Shape: {
            auto* shape = new ShapeView(form_.get(), spec.shape, ToQColor(spec.back, system),
                                        ToQColor(spec.outline, system));
            shape->setAccessibleName(ToQString(spec.description));
            return shape;
        }
        case ControlKind::Timer:
            break;
    }
    return nullptr;
}

void QtHost::Stack() {
    // raise() puts a widget in front of its siblings, so raising back to front leaves
    // the first control of the front-to-back order on top.
    const std::vector<int> order = game_->window().FrontToBack();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        views_[static_cast<std::size_t>(*it)]->raise();
    }
}

void QtHost::Sync() {
    for (Control& c : game_->window().controls()) {
        if (c.kind() != ControlKind::Timer &&
            synced_[static_cast<std::size_t>(c.id())] != c.revision()) {
            SyncControl(c);
        }
    }
}

void QtHost::SyncControl(Control& c) {
    QWidget* view = views_[static_cast<std::size_t>(c.id())];
    synced_[static_cast<std::size_t>(c.id())] = c.revision();
    const QString caption = QString::fromStdString(c.Caption());
    switch (c.kind()) {
        case ControlKind::OptionButton: {
            auto* button = static_cast<QRadioButton*>(view);
            if (button->text() != caption)
                button->setText(caption);
            if (button->isChecked() != c.Value())
                button->setChecked(c.Value());
            break;
        }
        case ControlKind::CommandButton: {
            auto* button = static_cast<QPushButton*>(view);
            if (button->text() != caption)
                button->setText(caption);
            break;
        }
        case ControlKind::TextBox: {
            auto* box = static_cast<QLineEdit*>(view);
            if (box->text() != caption)
                box->setText(caption);
            break;
        }
        case ControlKind::Label: {
            auto* label = static_cast<QLabel*>(view);
            if (label->text() != caption)
                label->setText(caption);
            break;
        }
        case ControlKind::PictureBox:
        case ControlKind::Shape:
        case ControlKind::Timer:
            break;
    }
    const QPoint place(Pixels(c.Left()), Pixels(c.Top()));
    if (view->pos() != place)
        view->move(place);
    // The window's own visibility does not count: a control may be shown before it is.
    if (view->isVisibleTo(form_.get()) != c.Visible())
        view->setVisible(c.Visible());
}

void QtHost::TimerStarted(const Control& timer) {
    QTimer* t = timers_[static_cast<std::size_t>(timer.id())];
    if (timer.Interval() > 0) {
        t->start(timer.Interval());
    } else {
        t->stop();  // an interval of 0 never ticks
    }
    dispatcher_->ForgetHeldTick(timer);
}

void QtHost::TimerStopped(const Control& timer) {
    timers_[static_cast<std::size_t>(timer.id())]->stop();
    dispatcher_->ForgetHeldTick(timer);
}

bool QtHost::eventFilter(QObject* watched, QEvent* event) {
    // Only the window's QWindow is watched (see Attach), so this runs once per key press.
    if (event->type() == QEvent::KeyPress && form_ && watched == form_->windowHandle()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        dispatcher_->KeyDown(KeyCode(*key), ShiftState(*key));
    }
    return QObject::eventFilter(watched, event);
}

void QtHost::ShowMessage(std::string_view text) {
    Sync();  // the player sees the window as the handler has left it so far
    dispatcher_->Modal([&] {
        QMessageBox box(QMessageBox::NoIcon, ToQString(game_->window().spec().message_title),
                        ToQString(text), QMessageBox::Ok, form_.get());
        box.setWindowModality(Qt::ApplicationModal);
        // Closing the game window ends the program even while the box blocks it. The
        // handler that showed the box still returns, but nothing is delivered after it.
        CloseRequestWatch watch(*form_, [this] {
            dispatcher_->Close();
            for (QTimer* t : timers_) {
                if (t)
                    t->stop();
            }
            QCoreApplication::exit(0);
        });
        box.exec();
    });
}

void QtHost::Fail(const std::exception& error) {
    for (QTimer* t : timers_) {
        if (t)
            t->stop();
    }
    QMessageBox::critical(form_.get(), ToQString(game_->window().spec().message_title),
                          QStringLiteral("The game has stopped because of an error it cannot "
                                         "recover from:\n\n") +
                              QString::fromUtf8(error.what()));
    QCoreApplication::exit(1);
}

}  // namespace rt::qt
