#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "widgets.h"

namespace rt::qt {

namespace {

QAccessibleInterface* GraphicFactory(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("rt::qt::PictureView") ||
        class_name == QLatin1String("rt::qt::ShapeView")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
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
