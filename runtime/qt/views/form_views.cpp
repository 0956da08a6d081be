#include "runtime/qt/views/form_views.h"

#include <QLabel>

#include "runtime/core/reading_order.h"
#include "runtime/qt/views/control_view.h"
#include "runtime/qt/views/form_surface.h"
#include "runtime/qt/views/view_factory.h"

namespace rt::qt {

FormViews::FormViews(const Window& window, QWidget* client)
    : client_(client), views_(window.controls().size(), nullptr), changed_(window) {
    for (const Control& c : window.controls())
        views_[static_cast<std::size_t>(c.id())] = MakeView(c, client);
    // raise() puts a widget in front of its siblings, so raising back to front leaves
    // the first control of the front-to-back order on top.
    const std::vector<int> order = window.FrontToBack();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        widget(*it)->raise();
    ShowToAssistiveTechnology(window);
}

void FormViews::ShowToAssistiveTechnology(const Window& window) {
    const std::vector<int> reading_order = ReadingOrder(window);
    if (auto* surface = qobject_cast<FormSurface*>(client_)) {
        QList<QPointer<QWidget>> order;
        for (int id : reading_order)
            order.append(widget(id));
        surface->SetReadingOrder(std::move(order));
    }
    // Qt names a widget after the label whose buddy it is, with the label's text as it is
    // when asked, and relates the two (labelled by, label for). An & in such a caption
    // would become the box's access key, as in a Windows label; the games' have none.
    for (const int id : reading_order) {
        if (const std::optional<int> label = NamingLabel(window, reading_order, id))
            qobject_cast<QLabel*>(widget(*label))->setBuddy(widget(id));
    }
}

QWidget* FormViews::widget(int id) const {
    ControlView* view = views_.at(static_cast<std::size_t>(id));
    return view ? view->widget() : nullptr;
}

void FormViews::Sync(const Window& window, int focus) {
    changed_.ForEachChanged(window, [&](const Control& c) {
        ShowControl(*views_[static_cast<std::size_t>(c.id())], c);
    });
    SyncFocus(focus);
}

void FormViews::SyncFocus(int focus) {
    QWidget* top = client_->window();
    if (!top->isVisible())
        return;
    QWidget* wanted = focus == kFormId ? client_ : widget(focus);
    // A hidden target is passed over and the focus stays put until a later Sync finds it visible.
    if (top->focusWidget() != wanted && wanted->isVisible())
        wanted->setFocus(Qt::OtherFocusReason);
}

}  // namespace rt::qt
