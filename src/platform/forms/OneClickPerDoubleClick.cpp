#include "platform/forms/OneClickPerDoubleClick.h"

#include <QAbstractButton>
#include <QEvent>

namespace forms {

OneClickPerDoubleClick::OneClickPerDoubleClick(QAbstractButton *button) : QObject(button)
{
    button->installEventFilter(this);
}

// Taken here, the second press never puts the button down, so its release clicks nothing;
// accepted, it reaches no widget behind the button either.
bool OneClickPerDoubleClick::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    event->accept();
    return true;
}

} // namespace forms
