#include "support/WindowSystemInput.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

QPoint middleInWindow(QWidget *widget)
{
    return widget->window()->windowHandle()->mapFromGlobal(
        widget->mapToGlobal(widget->rect().center()));
}

// A burst of clicks with the left button on the middle of the widget, each press `gap`
// milliseconds after the one before, after a pause of `pause` milliseconds. The times go
// on from the clock of QTest's own mouse events.
void clickBurstOver(QWidget *widget, int clicks, int gap, int pause)
{
    QWindow *window = widget->window()->windowHandle();
    const QPointF local = middleInWindow(widget);
    const QPointF global = window->mapToGlobal(local);
    QTest::lastMouseTimestamp += pause;
    for (int click = 0; click < clicks; ++click) {
        if (click > 0)
            QTest::lastMouseTimestamp += gap;
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            qt_handleMouseEvent(window, local, global,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::LeftButton, type, Qt::NoModifier, QTest::lastMouseTimestamp);
    }
    // As after QTest's own clicks, so that its next one starts no double click.
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QCoreApplication::processEvents();
}

} // namespace

void turnWheelOver(QWidget *widget, int notches)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint local = middleInWindow(widget);
    const QPoint turn(0, notches * QWheelEvent::DefaultDeltasPerStep);
    QWindowSystemInterface::handleWheelEvent(window, local, window->mapToGlobal(local), QPoint(),
                                             turn);
    QWindowSystemInterface::flushWindowSystemEvents();
}

void clickOver(QWidget *widget)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, middleInWindow(widget));
}

void doubleClickOver(QWidget *widget)
{
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                       middleInWindow(widget));
}

QStringList tripleClickNotActingOnce(QWidget *button, const std::function<int()> &jobs)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const std::pair<const char *, std::function<void()>> clicks[] = {
        {"the triple click", [=] { clickBurstOver(button, 3, 120, 1); }},
        {"the click after it", [=] { clickBurstOver(button, 1, 0, 3 * interval); }},
    };
    QStringList wrong;
    for (const auto &[name, click] : clicks) {
        const int before = jobs();
        click();
        if (jobs() != before + 1)
            wrong << QStringLiteral("%1: %2 jobs")
                         .arg(QString::fromLatin1(name))
                         .arg(jobs() - before);
    }
    return wrong;
}
