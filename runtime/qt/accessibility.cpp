/*
 * Makes assistive technology see each GraphicView widget as a graphic, through a factory that Qt
 * asks for accessible interfaces.
 */
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "control_view.h"

namespace rt::qt {

namespace {

QAccessibleInterface* GraphicFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && dynamic_cast<GraphicView*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    // Null leaves the object to the other accessibility factories.
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(GraphicFactory);
}

}  // namespace rt::qt
