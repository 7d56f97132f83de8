#include "platform/desktop/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kalvedo {

bool UseSlovenianPlatformTexts()
{
    static QTranslator* translator = nullptr;
    if (translator)
        return true;
    auto* loaded = new QTranslator(QCoreApplication::instance());
    // The web page has no folders: its Qt texts are among the program's
    // resources.
    if (!loaded->load(QStringLiteral("qt_sl"), QStringLiteral(":/qt/translations")) &&
        !loaded->load(QStringLiteral("qt_sl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    return true;
}

} // namespace kalvedo
