/*
 * Brings up an X server and then a window manager as child processes, in that order because the
 * second needs the display name that the first reports through a pipe. The constructor returns
 * only once the root window shows that a manager is in charge. The destructor stops the manager
 * before the server that it is connected to.
 */
#include "private_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace startup_bench {

namespace {

void Stop(pid_t pid) {
    // A failed fork leaves -1, and kill would take that as every process it may signal, and 0 as
    // the caller's own group.
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    // Waits until the child has ended, which also keeps it from staying behind as a zombie.
    waitpid(pid, nullptr, 0);
}

// Reads the display number that Xvfb writes to `fd` once it accepts connections.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd waiting{.fd = fd, .events = POLLIN, .revents = 0};
    // Each byte may take up to 10 s. "12\n" gives "12"; a timeout, or a pipe closed before any
    // digit, gives an empty string, which the constructor takes as failure.
    while (poll(&waiting, 1, 10000) == 1) {
        char c = 0;
        if (read(fd, &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    return number;
}

// Whether a window manager has announced itself on the screen (EWMH's
// _NET_SUPPORTING_WM_CHECK on the root window), as openbox does once it manages it.
bool ManagerRuns(xcb_connection_t* x, xcb_window_t root) {
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        x, xcb_get_property(x, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    // The property holds one 32-bit window id, so 4 bytes; an absent property has length 0.
    const bool runs = property && xcb_get_property_value_length(property) == 4;
    std::free(property);
    std::free(atom);
    return runs;
}

}  // namespace

PrivateDisplay::PrivateDisplay(int width, int height) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    server_ = fork();
    if (server_ == 0) {
        close(pipe_fds[0]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(pipe_fds[1]);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // While the parent held the write end, a server that died early would never show as end of
    // file.
    close(pipe_fds[1]);
    const std::string number = ReadDisplayNumber(pipe_fds[0]);
    close(pipe_fds[0]);
    if (number.empty()) {
        Stop(server_);
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;

    window_manager_ = fork();
    if (window_manager_ == 0) {
        setenv("DISPLAY", name_.c_str(), 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execlp("openbox", "openbox", static_cast<char*>(nullptr));
        _exit(127);
    }
    xcb_connection_t* x = xcb_connect(name_.c_str(), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    bool managed = false;
    // 200 tries 50 ms apart give the manager about 10 s.
    for (int i = 0; i < 200 && !managed; ++i) {
        managed = !xcb_connection_has_error(x) && ManagerRuns(x, root);
        if (!managed)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    xcb_disconnect(x);
    if (!managed) {
        Stop(window_manager_);
        Stop(server_);
        throw std::runtime_error("openbox did not take over the screen");
    }
}

PrivateDisplay::~PrivateDisplay() {
    Stop(window_manager_);
    Stop(server_);
}

}  // namespace startup_bench
