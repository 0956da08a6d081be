/*
 * Gives picture and shape views the accessible role of a graphic, through a factory that Qt
 * consults when it needs an object's interface.
 */
#include "runtime/qt/views/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "runtime/qt/views/drawn_views.h"

namespace rt::qt {

namespace {

// Pictures and shapes only draw: assistive technology sees them as graphics.
QAccessibleInterface* GraphicFactory(const QString&, QObject* object) {
    if (auto* picture = qobject_cast<PictureView*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    if (auto* shape = qobject_cast<ShapeView*>(object))
        return new QAccessibleWidget(shape, QAccessible::Graphic);
    // Null leaves the object to Qt's other factories, so buttons and labels keep their usual
    // interfaces.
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
