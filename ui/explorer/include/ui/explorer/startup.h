// The start-up of the whole program.
#pragma once

namespace kalvedo {

// Sets the title "Kalvedo", has Qt word its own texts in Slovenian, creates
// the main window, running its creation event, and shows it centred with the
// k field focused; then creates the other seven windows in their order,
// hidden, into their global variables: at once on a desktop, in a web page
// once the main window is on the screen, and before any input reaches it
// (AfterFirstFrame). Needs a QApplication.
void CreateForms();

// Destroys every window created by CreateForms(), the last created first.
void DestroyForms();

} // namespace kalvedo
