// The application object, created so that a machine with no display to show
// windows on gets an explanation instead of Qt's abort.
#pragma once

#include <QApplication>

#include <functional>
#include <memory>

namespace kalvedo {

// Creates the application object. When Qt can reach no display (none is
// named, or the one named does not answer), says in Slovenian and English
// that the program needs a graphical desktop and how to get one, and ends
// the process with exit code 1. `argc` must outlive the application object.
// The desktop's is platform/desktop/display.cpp; a web browser's, which
// always has the page's canvas, is platform/system/web/display.cpp.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);

// The explanation printed then.
const char* NoDisplayExplanation();

// Runs `rest` once the windows shown so far are on the screen, and before
// any input reaches them. On a desktop that is at once: the windows appear
// when the event loop starts, after all that was made before it. In a web
// page it is after their first frame, which the pupil then sees sooner.
void AfterFirstFrame(std::function<void()> rest);

} // namespace kalvedo
