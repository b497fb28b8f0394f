#include "platform/forms/OneClickPerBurst.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace forms {

OneClickPerBurst::OneClickPerBurst(QAbstractButton *button) : QObject(button)
{
    button->installEventFilter(this);
}

// Taken here, a press of a burst never puts the button down, so its release clicks
// nothing; accepted, it reaches no widget behind the button either.
bool OneClickPerBurst::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto &press = static_cast<const QMouseEvent &>(*event);
    if (press.button() != Qt::LeftButton || !inBurst(press))
        return false;
    event->accept();
    return true;
}

// A burst of the left button runs on for as long as each press follows the one before within the interval,
// so every press is noted, taken or not.
bool OneClickPerBurst::inBurst(const QMouseEvent &press)
{
    const unsigned long long at = press.timestamp();
    const auto interval =
        static_cast<unsigned long long>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool follows = lastPressAt_ && at >= *lastPressAt_ && at - *lastPressAt_ < interval;
    lastPressAt_ = at;
    return follows || press.type() == QEvent::MouseButtonDblClick;
}

} // namespace forms
