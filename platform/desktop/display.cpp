#include "platform/desktop/display.h"

#include <cstdio>
#include <cstdlib>

namespace kalvedo {

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt's messages while the application object is being created. The only
// fatal one there is Qt finding no windowing platform it can start, which on
// a Linux computer means that no display can be reached; Qt's own words for
// it would send the pupil's teacher to reinstall the program.
void WhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    std::fputs(NoDisplayExplanation(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

const char* NoDisplayExplanation()
{
    return "Kalvedo ne more odpreti okna: potrebuje grafično namizje, a nobenega ni našel\n"
           "(spremenljivka DISPLAY ni nastavljena ali zaslon ni dosegljiv).\n"
           "Zaženite ga na namizju ali pa v mapi z izvorno kodo vpišite »make run«,\n"
           "ki program ponudi prek VNC.\n"
           "\n"
           "Kalvedo cannot open its window: it needs a graphical desktop and found none\n"
           "(DISPLAY is not set, or the display cannot be reached).\n"
           "Start it on a desktop, or run `make run` in its source folder,\n"
           "which serves the program over VNC.\n";
}

void AfterFirstFrame(std::function<void()> rest)
{
    rest();
}

std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv)
{
    previousHandler = qInstallMessageHandler(WhileStarting);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    return app;
}

} // namespace kalvedo
