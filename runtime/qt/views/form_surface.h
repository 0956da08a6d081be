// The window's client area: its background colour and picture, on which the controls'
// views stand.
#pragma once

#include <QWidget>

#include "runtime/qt/views/picture.h"

namespace rt::qt {

class FormSurface : public QWidget {
    Q_OBJECT
public:
    FormSurface(QWidget* parent, Picture background, const QColor& back);
    const Picture& background() const { return background_; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Picture background_;
    QColor back_;
};

}  // namespace rt::qt
