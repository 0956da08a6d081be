#include "runtime/qt/views/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "runtime/qt/views/drawn_views.h"
#include "runtime/qt/views/form_surface.h"

namespace rt::qt {

namespace {

// The client area, whose children a reader meets in the reading order that the surface
// holds; Qt's own order would be their stacking, back to front. Any other child comes
// after them, in Qt's order.
class SurfaceAccessible : public QAccessibleWidget {
public:
    SurfaceAccessible(FormSurface* surface, QAccessible::Role role)
        : QAccessibleWidget(surface, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = Children();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return static_cast<int>(Children().indexOf(child->object()));
    }

private:
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        for (const QPointer<QWidget>& view : static_cast<FormSurface*>(widget())->reading_order()) {
            if (view && view->parentWidget() == widget())
                children.append(view);
        }
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* other = QAccessibleWidget::child(i);
            auto* w = other ? qobject_cast<QWidget*>(other->object()) : nullptr;
            if (w && !children.contains(w))
                children.append(w);
        }
        return children;
    }
};

// The game window is a top-level widget of no class of Qt's own but QWidget: the client
// area itself, or the frame around it and the program's own title bar. Qt would make a
// filler of it; it is a window, which a reader announces by its title.
bool IsGameWindow(const QWidget* widget) {
    return widget->isWindow() && (qobject_cast<const FormSurface*>(widget) ||
                                  widget->metaObject() == &QWidget::staticMetaObject);
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
    // Pictures and shapes only draw: assistive technology sees them as graphics.
    if (auto* picture = qobject_cast<PictureView*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* shape = qobject_cast<ShapeView*>(object))
        return new QAccessibleWidget(shape, QAccessible::Graphic);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QAccessible::Role role = IsGameWindow(widget) ? QAccessible::Window : QAccessible::Client;
    if (auto* surface = qobject_cast<FormSurface*>(widget))
        return new SurfaceAccessible(surface, role);
    if (role == QAccessible::Window)
        return new QAccessibleWidget(widget, role);
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace rt::qt
