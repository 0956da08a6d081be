// The floor for the start-up benchmark: an empty Qt Widgets window of a given client
// size, shown the way the games show theirs, running until it is stopped.
//
//   empty_window WIDTH HEIGHT      (pixels)
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
    int qt_argc = 1;
    QApplication app(qt_argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("empty"));
    window.setFixedSize(argc > 2 ? std::atoi(argv[1]) : 684, argc > 2 ? std::atoi(argv[2]) : 420);
    window.show();
    return QApplication::exec();
}
