// The start-up of the whole program.
#pragma once

namespace kalvedo {

// Sets the title "Kalvedo", has Qt word its own texts in Slovenian, creates
// the eight windows in their order into their global variables (the main
// window first, running its creation event; the other seven hidden) and shows
// the main window centred with the k field focused. In a web page the seven
// are created once the main window is on the screen, before any input
// reaches it (AfterFirstFrame). Needs a QApplication.
void CreateForms();

// Destroys every window created by CreateForms(), the last created first.
void DestroyForms();

} // namespace kalvedo
