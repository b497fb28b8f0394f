#include "platform/forms/GuardedApplication.h"

#include "platform/forms/MessageBox.h"
#include "platform/runtime/RuntimeError.h"

#include <QKeyEvent>

namespace forms {

namespace {

bool actsOnPress(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

bool isKeyEvent(const QEvent &event)
{
    return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease;
}

} // namespace

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    if (!isKeyEvent(*event))
        return notifyGuarded(receiver, event);
    auto &key = static_cast<QKeyEvent &>(*event);
    const bool unmarkedRepeat = heldKeys_.isUnmarkedRepeat(key);
    const bool repeat = unmarkedRepeat || (key.type() == QEvent::KeyPress && key.isAutoRepeat());
    if (repeat && actsOnPress(key))
        return true;
    if (unmarkedRepeat)
        return notifyMarked(receiver, key);
    return notifyGuarded(receiver, event);
}

// The press goes on as the repeat it is, so that a button the key is held on stays up and
// a text box types it again.
bool GuardedApplication::notifyMarked(QObject *receiver, QKeyEvent &press)
{
    QKeyEvent repeat(press.type(), press.key(), press.modifiers(), press.nativeScanCode(),
                     press.nativeVirtualKey(), press.nativeModifiers(), press.text(), true,
                     press.count(), press.device());
    repeat.setTimestamp(press.timestamp());
    const bool handled = notifyGuarded(receiver, &repeat);
    press.setAccepted(repeat.isAccepted());
    return handled;
}

// Qt cannot carry an exception through its event loop: this is the last place where an
// escaped error can still be caught. The event counts as handled, so nothing else acts
// on it half-done.
bool GuardedApplication::notifyGuarded(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const rt::RuntimeError &error) {
        MsgBox(error.Description());
        return true;
    }
}

} // namespace forms
