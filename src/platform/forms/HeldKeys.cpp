#include "platform/forms/HeldKeys.h"

#include <QKeyEvent>

namespace forms {

namespace {

// The server stamps the release and the press of one repeat one after the other.
constexpr unsigned long long SameServerTime = 2;

} // namespace

// A press may pass here more than once on its way from the window to the control that
// takes it, so a press leaves the noted release alone: the next release replaces it.
bool HeldKeys::isUnmarkedRepeat(const QKeyEvent &key)
{
    if (key.timestamp() == 0)
        return false;
    if (key.type() == QEvent::KeyRelease) {
        releasedKey_ = key.key();
        releasedAt_ = key.timestamp();
        return false;
    }
    return key.type() == QEvent::KeyPress && !key.isAutoRepeat() && key.key() == releasedKey_
           && key.timestamp() >= releasedAt_ && key.timestamp() - releasedAt_ <= SameServerTime;
}

} // namespace forms
