// The floor for the ball game's CPU benchmark: a plain Qt Widgets window of the game's
// size in which one 49-pixel red circle, a child widget as the game's ball is, moves
// every 15 ms by a game-like step and bounces off the edges. Runs until it is stopped.
//
//   ball_floor
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Circle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRectF(0.5, 0.5, width() - 1, height() - 1));
    }
};

}  // namespace

int main(int argc, char** argv) {
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    (void)argc;
    QWidget window;
    window.setFixedSize(527, 337);
    window.setWindowTitle(QStringLiteral("floor"));
    auto* circle = new Circle(&window);
    circle->resize(49, 49);
    window.show();

    // 38 twips a step is about 2.5 pixels; keep the remainder so the pace matches.
    double x = 100, y = 100, dx = 2.53, dy = 2.53;
    QTimer step;
    step.setTimerType(Qt::PreciseTimer);
    QObject::connect(&step, &QTimer::timeout, [&] {
        x += dx;
        y += dy;
        if (x < 0 || x > 527 - 49)
            dx = -dx;
        if (y < 0 || y > 337 - 49)
            dy = -dy;
        circle->move(static_cast<int>(x), static_cast<int>(y));
    });
    step.start(15);
    return QApplication::exec();
}
