/*
 * Constructs the QApplication under a temporary message handler, so that a fatal message from Qt
 * prints one prepared line and ends the process. StartApplication points the two file-level
 * pointers at its own locals for Hold to use, and they are valid only while the constructor runs.
 * Messages collected meanwhile go out through PassOn once the previous handler is back.
 */
#include "runtime/qt/window_system/application_start.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace rt::qt {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage>* held = nullptr;
std::string* no_display_line = nullptr;

// A variable set to an empty string is reported as unset too.
std::string ValueOf(const char* variable) {
    const char* value = std::getenv(variable);
    return std::string(variable) + "=" + (value && *value ? value : "unset");
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt's next step would be abort().
        std::fprintf(stderr, "%s\n", no_display_line->c_str());
        // _Exit runs no exit handlers and may leave stdio buffers unwritten, so they are flushed
        // first.
        std::fflush(nullptr);
        std::_Exit(1);
    }
    held->push_back({type, context.category ? context.category : "", text});
}

void PassOn(const HeldMessage& message) {
    const QMessageLogger logger(nullptr, 0, nullptr, message.category.c_str());
    switch (message.type) {
        case QtDebugMsg:
            logger.debug().noquote() << message.text;
            break;
        case QtInfoMsg:
            logger.info().noquote() << message.text;
            break;
        case QtWarningMsg:
            logger.warning().noquote() << message.text;
            break;
        default:
            logger.critical().noquote() << message.text;
            break;
    }
}

}  // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
    // The values as the program found them: a Wayland library that takes the socket
    // clears WAYLAND_SOCKET.
    const std::string program = argc > 0 ? argv[0] : "program";
    // Without a slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole name:
    // "/usr/bin/app" and "app" both give "app".
    std::string line = program.substr(program.rfind('/') + 1) +
                       ": no display found to open a window on (tried " +
                       ValueOf("WAYLAND_DISPLAY") + ", " + ValueOf("WAYLAND_SOCKET") + ", " +
                       ValueOf("DISPLAY") + ")";
    std::vector<HeldMessage> messages;
    held = &messages;
    no_display_line = &line;
    const QtMessageHandler previous = qInstallMessageHandler(Hold);
    auto app = std::make_unique<QApplication>(argc, argv);
    // Restored before the replay, or the output of PassOn would land in Hold again.
    qInstallMessageHandler(previous);
    held = nullptr;
    no_display_line = nullptr;
    for (const HeldMessage& message : messages)
        PassOn(message);
    return app;
}

}  // namespace rt::qt
