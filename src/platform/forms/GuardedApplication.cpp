#include "platform/forms/GuardedApplication.h"

#include "platform/forms/MessageBox.h"
#include "platform/runtime/RuntimeError.h"

#include <QKeyEvent>

namespace forms {

namespace {

bool isRepeatOfAnActingKey(const QEvent &event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(event);
    if (!key.isAutoRepeat())
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

} // namespace

GuardedApplication::GuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

// Qt cannot carry an exception through its event loop: this is the last place where an
// escaped error can still be caught. The event counts as handled, so nothing else acts
// on it half-done.
bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    if (isRepeatOfAnActingKey(*event))
        return true;
    try {
        return QApplication::notify(receiver, event);
    } catch (const rt::RuntimeError &error) {
        MsgBox(error.Description());
        return true;
    }
}

} // namespace forms
