// The floors for the start-up benchmark: a plain Qt Widgets window of a given client
// size, shown the way the games show theirs, running until it is stopped.
//
//   empty_window WIDTH HEIGHT [text|picture]   (pixels)
//
// With "text" the window also shows one label in the games' Ming face, so the floor
// pays for the font set-up that any window with text pays for. With "picture" the lawn
// photograph is drawn under that label as well, from the art for the window's density
// (the 1x JPEG, or the 2x one above ratio 1), at its natural size from the top-left
// corner: what any window that must show that photograph pays for.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

class Window : public QWidget {
public:
    // Decodes the photograph for the window's density; call once the window has its
    // screen, that is after show().
    void LoadPicture() {
        const bool dense = devicePixelRatioF() > 1;
        picture_ = QPixmap(dense ? QStringLiteral(":/lawn@2x.jpg") : QStringLiteral(":/lawn.jpg"));
        picture_.setDevicePixelRatio(dense ? 2 : 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull())
            return;
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv) {
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    Window window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("empty"));
    window.setFixedSize(argc > 2 ? std::atoi(argv[1]) : 684, argc > 2 ? std::atoi(argv[2]) : 420);
    const bool picture = argc > 3 && std::strcmp(argv[3], "picture") == 0;
    if (picture || (argc > 3 && std::strcmp(argv[3], "text") == 0)) {
        auto* label = new QLabel(QStringLiteral("Score\uFF1A"), &window);
        QFont font;
        font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                          QStringLiteral("Noto Serif CJK SC")});
        font.setPixelSize(24);
        label->setFont(font);
        label->move(8, 0);
    }
    window.show();
    // The window system maps the window meanwhile; its first paint comes after this.
    if (picture)
        window.LoadPicture();
    return QApplication::exec();
}
