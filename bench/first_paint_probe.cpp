// Loaded into a program with LD_PRELOAD by bench_startup and by
// scripts/startup_count.sh, so that the program itself stays as it is: once
// the first window has been painted for the first time, writes
// "painted <ns>" (CLOCK_MONOTONIC) to the file descriptor named in
// KALVEDO_FIRST_PAINT_FD. With KALVEDO_FIRST_PAINT_EXIT=1 it then ends the
// program on the spot, so that an instruction count taken under valgrind
// ends exactly at the first paint. It does nothing else.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
public:
    FirstPaint(int fd, bool exitAfter) : fd_(fd), exit_(exitAfter) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || reported_ || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        reported_ = true;
        // A window's own paint event opens its repaint; the zero timer fires
        // once the repaint of all its controls and the flush have finished.
        QTimer::singleShot(0, [fd = fd_, exitNow = exit_] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            char line[64];
            const int length = std::snprintf(line, sizeof line, "painted %lld\n",
                                             static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            if (write(fd, line, static_cast<size_t>(length)) != length)
                std::perror("first paint probe");
            if (exitNow)
                _exit(0);
        });
        return false;
    }

private:
    int fd_;
    bool exit_;
    bool reported_ = false;
};

void Install()
{
    const char* fd = std::getenv("KALVEDO_FIRST_PAINT_FD");
    if (!fd)
        return;
    const char* exitAfter = std::getenv("KALVEDO_FIRST_PAINT_EXIT");
    auto* probe = new FirstPaint(std::atoi(fd), exitAfter && std::strcmp(exitAfter, "1") == 0);
    probe->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
