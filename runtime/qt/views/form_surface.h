// The window's client area: its background colour and picture, on which the controls'
// views stand.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "runtime/qt/views/picture.h"

namespace rt::qt {

class FormSurface : public QWidget {
    Q_OBJECT
public:
    FormSurface(QWidget* parent, Picture background, const QColor& back);
    const Picture& background() const { return background_; }

    // The views in the order assistive technology walks them (ReadingOrder), which is
    // not their stacking: Qt keeps a widget's children in stacking order.
    void SetReadingOrder(QList<QPointer<QWidget>> views) { reading_order_ = std::move(views); }
    const QList<QPointer<QWidget>>& reading_order() const { return reading_order_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Picture background_;
    QColor back_;
    QList<QPointer<QWidget>> reading_order_;
};

}  // namespace rt::qt
