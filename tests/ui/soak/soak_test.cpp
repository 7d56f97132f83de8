// Thousands of random events through the real windows, with a fixed seed,
// checking after each one what must always hold (see soak.h).
#include <QtTest>

#include <cstdio>

#include "program.h"
#include "soak.h"
#include "ui/explorer/Unit1.h"

using namespace kalvedo;

namespace {

// A few thousand events: every kind of event, window, box and fault many
// times over, each checked in full, in a few seconds of CPU time (about ten
// times more under AddressSanitizer, `make sanitize`). `make soak` runs the
// long one (100,000 events with three seeds); KALVEDO_SOAK_EVENTS and
// KALVEDO_SOAK_SEED choose another run.
constexpr int kEvents = 3000;
// From this many events on, any seed meets every window and every answer.
constexpr int kBroadRun = 20000;
constexpr std::uint64_t kSeed = 20240613;

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise)
{
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void randomEventsKeepEveryWindowRight()
    {
        testing::Program program;
        QVERIFY(QTest::qWaitForWindowExposed(Kalvedo));
        const auto seed = FromEnvironment("KALVEDO_SOAK_SEED", kSeed);
        const auto events = static_cast<int>(FromEnvironment("KALVEDO_SOAK_EVENTS", kEvents));
        soak::Soak soak(seed, events);
        const QString failure = soak.Run();
        std::printf("%s\n", qPrintable(soak.Summary()));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The default run, and any long one, meets every window, box and kind
        // of answer, so that none of them goes unchecked.
        if (events >= kBroadRun || (events >= kEvents && seed == kSeed))
            QVERIFY2(soak.Unreached().isEmpty(),
                     qPrintable(QStringLiteral("never came up: ") + soak.Unreached().join(QStringLiteral(", "))));
    }
};

int main(int argc, char** argv)
{
    // A long run takes as long as it takes: QtTest's own watchdog, five
    // minutes a test function by default, must not end it on a busy machine.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(7 * 24 * 3600 * 1000));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true); // as every other window test
    SoakTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "soak_test.moc"
