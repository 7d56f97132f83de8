// The keyboard focus is visible in every window: for every control that
// takes the focus, the pixels that change when the focus comes to it by at
// least 3 to 1 (WCAG relative luminance, each against itself without the
// focus) form a closed outline around the whole control. The author page
// is a picture alone and has no control that takes the focus.
#include <QtTest>

#include <cmath>
#include <set>

#include "program.h"
#include "ui/calculations/Unit8.h"
#include "ui/exercises/Unit6.h"
#include "ui/exercises/Unit7.h"
#include "ui/explorer/Unit1.h"
#include "ui/pages/Unit2.h"
#include "ui/pages/Unit3.h"
#include "ui/pages/Unit4.h"
#include "ui/pages/Unit5.h"

using namespace kalvedo;
using namespace kalvedo::testing;

namespace {

qreal Luminance(QRgb rgb)
{
    auto linear = [](int c) {
        const qreal v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

qreal Contrast(QRgb a, QRgb b)
{
    const qreal la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The window's pixels in and around `control`, 3 pixels beyond it.
QImage Around(QWidget* window, QWidget* control)
{
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    return window->grab(area.adjusted(-3, -3, 3, 3)).toImage();
}

QString Describe(const QWidget* control)
{
    const QString name = control->objectName().isEmpty() ? control->property("text").toString() : control->objectName();
    return QStringLiteral("%1 (%2)").arg(name, control->metaObject()->className());
}

} // namespace

class FocusRingTest : public WindowTest {
    Q_OBJECT

private slots:
    void focusedControlIsOutlined_data();
    void focusedControlIsOutlined();
};

void FocusRingTest::focusedControlIsOutlined_data()
{
    QTest::addColumn<std::function<QWidget*()>>("window");
    QTest::newRow("main window") << std::function<QWidget*()>([] { return static_cast<QWidget*>(Kalvedo); });
    QTest::newRow("calculations") << std::function<QWidget*()>([] { return static_cast<QWidget*>(FIzracuni); });
    QTest::newRow("intersection of two lines")
        << std::function<QWidget*()>([] { return static_cast<QWidget*>(Presecisce_premic); });
    QTest::newRow("line through two points")
        << std::function<QWidget*()>([] { return static_cast<QWidget*>(Enacba_premice); });
    QTest::newRow("number variables") << std::function<QWidget*()>([] { return static_cast<QWidget*>(Spremenljivke); });
    QTest::newRow("coordinate system") << std::function<QWidget*()>([] { return static_cast<QWidget*>(KSistem); });
    QTest::newRow("about functions") << std::function<QWidget*()>([] { return static_cast<QWidget*>(OFunkcijah); });
}

void FocusRingTest::focusedControlIsOutlined()
{
    QFETCH(std::function<QWidget*()>, window);
    QWidget* shown = window();
    shown->show();
    shown->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), shown);

    QList<QWidget*> controls;
    for (QWidget* child : shown->findChildren<QWidget*>())
        if ((child->focusPolicy() & Qt::TabFocus) && child->isVisibleTo(shown) && child->isEnabled())
            controls << child;
    QVERIFY(!controls.isEmpty());

    for (QWidget* control : controls) {
        const QString name = Describe(control);
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QVERIFY(!control->hasFocus());
        const QImage before = Around(shown, control);
        control->setFocus(Qt::OtherFocusReason);
        QVERIFY2(control->hasFocus(), qPrintable(name));
        const QImage after = Around(shown, control);
        QCOMPARE(after.size(), before.size());

        // The pixels that changed by at least 3 to 1.
        auto marked = [&](QPoint p) { return Contrast(after.pixel(p), before.pixel(p)) >= 3.0; };
        QRect outline;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (marked({x, y}))
                    outline |= QRect(x, y, 1, 1);
        QVERIFY2(!outline.isEmpty(), qPrintable(name + QStringLiteral(": no visible change with the focus")));
        const QSize size = control->size() * after.devicePixelRatio();
        QVERIFY2(outline.width() >= size.width() * 9 / 10 && outline.height() >= size.height() * 9 / 10,
                 qPrintable(name + QStringLiteral(": the change does not outline the control")));

        // From the control's middle, the grab's edge cannot be reached
        // without crossing the outline.
        QPoint middle(after.width() / 2, after.height() / 2);
        while (marked(middle) && middle.x() > 0)
            middle.rx() -= 1;
        QList<QPoint> open{middle};
        std::set<std::pair<int, int>> seen{{middle.x(), middle.y()}};
        while (!open.isEmpty()) {
            const QPoint p = open.takeLast();
            QVERIFY2(p.x() > 0 && p.y() > 0 && p.x() < after.width() - 1 && p.y() < after.height() - 1,
                     qPrintable(name + QStringLiteral(": the outline is open")));
            for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint next = p + step;
                if (!marked(next) && seen.insert({next.x(), next.y()}).second)
                    open << next;
            }
        }
    }
    shown->hide();
}

QTEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
