#pragma once

#include "platform/forms/HeldKeys.h"

#include <QApplication>

class QKeyEvent;

namespace forms {

// The application object with two guards at the top of event handling, where every event
// passes before any filter or handler sees it.
//
// A run-time error that no handler caught is shown with its description (OK, the
// application's title) and the program goes on with its next event, instead of ending
// with no word.
//
// Enter and Esc act once for each press: the automatic repeats of a held key go nowhere,
// whether the window system marked them as repeats or only stamped them so (HeldKeys).
// Each would press the default button again, answer the message box that the press
// opened with its default, or close the form behind the one the press closed. Every
// other key repeats: the arrows, Backspace and Delete, letters, and Space, which types
// spaces into a text box and presses a button only once; an unmarked repeat goes on
// marked, so that a button takes it for the repeat it is.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    bool notifyMarked(QObject *receiver, QKeyEvent &press);
    bool notifyGuarded(QObject *receiver, QEvent *event);

    HeldKeys heldKeys_;
};

} // namespace forms
