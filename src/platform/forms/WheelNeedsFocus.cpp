#include "platform/forms/WheelNeedsFocus.h"

#include <QEvent>
#include <QWidget>

namespace forms {

// The application gives the focus that a control's policy asks of a wheel before any
// filter sees the turn, so the policy itself leaves the wheel out.
WheelNeedsFocus::WheelNeedsFocus(QWidget *control) : QObject(control)
{
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(this);
}

// A turn swallowed here but left ignored is offered to the control's parents in turn.
bool WheelNeedsFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Wheel || static_cast<QWidget *>(watched)->hasFocus())
        return false;
    event->ignore();
    return true;
}

} // namespace forms
