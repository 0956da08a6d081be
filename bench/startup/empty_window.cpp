// The floor for the start-up benchmark: an empty Qt Widgets window of a given client
// size, shown the way the games show theirs, running until it is stopped.
//
//   empty_window WIDTH HEIGHT [text]   (pixels)
//
// With "text" the window also shows one label in the games' Ming face, so the floor
// pays for the font set-up that any window with text pays for.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("empty"));
    window.setFixedSize(argc > 2 ? std::atoi(argv[1]) : 684, argc > 2 ? std::atoi(argv[2]) : 420);
    if (argc > 3 && std::strcmp(argv[3], "text") == 0) {
        auto* label = new QLabel(QStringLiteral("Score\uFF1A"), &window);
        QFont font;
        font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                          QStringLiteral("Noto Serif CJK SC")});
        font.setPixelSize(24);
        label->setFont(font);
        label->move(8, 0);
    }
    window.show();
    return QApplication::exec();
}
