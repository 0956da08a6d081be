// The application object, made where a display may be missing.
//
// Qt ends a program that finds no window system to open with abort(), after several
// lines about platform plugins that end in "Reinstalling the application may fix this
// problem": a core dump, status 134, and advice that is wrong, since nothing is missing
// from the installation. The program says instead, in one line, that it found no
// display and which variables it tried, and ends with status 1.
#pragma once

#include <QApplication>
#include <memory>

namespace rt::qt {

// Qt's own messages while the application object is made are held back, and passed on
// once it exists; on a failure they are dropped for the one line.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv);

}  // namespace rt::qt
