// Qt's own texts in Slovenian: the edit boxes' context menu and whatever
// else Qt words by itself. The program's texts, its message boxes' captions
// and buttons included, are its own and are not translated.
#pragma once

namespace kalvedo {

// Installs Qt's Slovenian translation (qt_sl.qm) into the application,
// once: the one among the program's resources (:/qt/translations, as the
// web page carries it), else the machine's Qt translations. Needs a
// QApplication. Returns whether the translation was found.
bool UseSlovenianPlatformTexts();

} // namespace kalvedo
