#pragma once

#include <QObject>

class QWidget;

namespace forms {

// A list or date picker takes the mouse wheel only while it has the focus, and a wheel
// never gives it the focus: a turn meant for the window, with the pointer resting on the
// control, would otherwise change what it holds unseen. The turn goes on to the widgets
// behind it, up to the window, which scroll where they can. Lives as the control's child.
class WheelNeedsFocus : public QObject {
public:
    explicit WheelNeedsFocus(QWidget *control);

protected:
    // Watches the control alone.
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace forms
