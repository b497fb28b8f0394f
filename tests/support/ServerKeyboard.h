#pragma once

#include <QEvent>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

// The keyboard as an X server delivers it, with the server's times: each key event goes
// through Qt's window-system entry to the window that has the keyboard when it comes, the
// modal box open then or else the main window, which is made active first where it is not,
// as the window manager does when a box closes. Steps are queued, then played in order;
// a step that opens a modal box does not hold up the ones after it, which go on from
// within the box, as a person goes on pressing keys while a box shows.
class ServerKeyboard {
public:
    explicit ServerKeyboard(QWidget *mainWindow) : mainWindow_(mainWindow) {}

    // A key held down, as Qt passes it on when it misses the server's repeat marks: the
    // press; 16 repeats, each a release and a press at one time, the first 660 ms after
    // the press and then one every 40 ms, none of them marked; then the release.
    void hold(int key, const QString &text = QString());
    // A separate press and release, a moment after the keys before.
    void press(int key, const QString &text = QString());
    // Each character a separate press, a letter with its capital's key code.
    void type(const QString &text);
    // A look at the program, or a step of the mouse, between two keys.
    void then(std::function<void()> step);

    struct Played {
        QStringList shown;    // the texts of the message boxes shown, in order
        QStringList leftOpen; // those still open after the last step, closed then
    };
    // Plays the queued steps with the program's real, modal message boxes.
    Played play();

private:
    // A press `after` milliseconds from the last key, and its release.
    void stroke(int key, const QString &text, unsigned long after);
    void key(QEvent::Type type, int key, const QString &text, unsigned long time);

    QWidget *mainWindow_;
    std::vector<std::function<void()>> steps_;
};

// The text of the message box open now, or "" with none.
QString openMessageBoxText();
