/*
 * Times a program from outside by polling one pixel of the X display: it waits for black, spawns
 * the program and stops the clock when the pixel lights up. Peak memory is read from /proc while
 * the process still runs, and only then is it ended and reaped.
 */
#include "Launch.h"

#include "engine/Handle.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

// An image of the root window includes the windows above it. The mask drops the byte over the 24
// bits of colour, which may be set even for black.
bool showsPicture(Display& display) {
    XImage* const image = XGetImage(&display, XDefaultRootWindow(&display), 320, 568, 1, 1, AllPlanes, ZPixmap);
    const bool lit = (XGetPixel(image, 0, 0) & 0xFFFFFF) != 0;
    XDestroyImage(image);
    return lit;
}

} // namespace

Launch launch(const std::string& program) {
    const engine::Handle<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    if (!display) {
        throw std::runtime_error("no display");
    }
    // A picture left by the program before would pass for this one's.
    while (showsPicture(*display)) {
        std::this_thread::sleep_for(10ms);
    }

    std::string name = program;
    const std::array<char*, 2> arguments{name.data(), nullptr};
    pid_t process = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&process, name.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    while (!showsPicture(*display)) {
        // Zero means that the child still runs. Anything else ends the wait, which would otherwise
        // last for ever.
        if (waitpid(process, nullptr, WNOHANG) != 0) {
            throw std::runtime_error(program + " showed nothing");
        }
        std::this_thread::sleep_for(1ms);
    }
    const std::chrono::duration<double, std::milli> time = std::chrono::steady_clock::now() - start;

    std::this_thread::sleep_for(200ms);
    const double peak = mebibytesOf(std::to_string(process), "VmHWM:");
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    return {time.count(), peak};
}

double mebibytesOf(const std::string& process, const std::string& field) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // The number is in kB, and stod() skips the blanks and stops at the unit: "VmHWM:
            // 51200 kB" gives 50.
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    throw std::runtime_error("no " + field + " for process " + process);
}

} // namespace bench
