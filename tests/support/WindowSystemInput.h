#pragma once

#include <QStringList>
#include <functional>

class QWidget;

// The mouse over a widget as the window system delivers it, through the widget's window:
// the application gives the focus where the control's policy asks, and offers the event
// to the widget's parents while none takes it. An event sent straight to a widget does
// neither, so a control that misbehaves only under a real mouse passes with it.

// Turns the wheel over the middle of the widget so many notches away from the user (up);
// a negative number turns it towards the user (down).
void turnWheelOver(QWidget *widget, int notches);

// A click, and a double click, with the left button on the middle of the widget.
void clickOver(QWidget *widget);
void doubleClickOver(QWidget *widget);

// Clicks the button three times, each press 120 ms after the one before, then once more
// three double-click intervals later; gives each of the two after which `jobs`, the count
// of the jobs done so far, did not grow by exactly one.
QStringList tripleClickNotActingOnce(QWidget *button, const std::function<int()> &jobs);
