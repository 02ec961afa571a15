// SPDX-License-Identifier: MIT
// time_to_map PROGRAM [ARGS...]
// Starts PROGRAM on $DISPLAY and prints, on one line: the milliseconds from
// the start to the map of its first top-level window, then its resident and
// anonymous memory in KiB one second later. The map is seen as it happens,
// as a MapNotify on the root window, not by polling.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long statusField(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            long kib = -1;
            value >> kib;
            return kib;
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: time_to_map PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "time_to_map: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    double mappedAfter = -1;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (mappedAfter < 0) {
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event) {
            if (poll(&fd, 1, 10000) <= 0 || xcb_connection_has_error(x))
                break;
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            if (map->event == root && !map->override_redirect)
                mappedAfter = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - started)
                                  .count();
        }
        free(event);
    }

    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long resident = statusField(child, "VmRSS");
    const long anonymous = statusField(child, "RssAnon");
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(x);
    if (mappedAfter < 0) {
        std::fprintf(stderr, "time_to_map: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%.1f %ld %ld\n", mappedAfter, resident, anonymous);
    return 0;
}
