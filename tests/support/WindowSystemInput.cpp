#include "support/WindowSystemInput.h"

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
