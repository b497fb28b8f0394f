#include "support/ServerKeyboard.h"

#include "platform/forms/MessageBox.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The server's clock in milliseconds. It only goes forward, from one test to the next as
// well, so that no key of one test falls at the time of a key of another.
unsigned long serverTime = 1'000'000;

constexpr unsigned long Pause = 300;
constexpr unsigned long Stroke = 60;
constexpr unsigned long FirstRepeat = 660;
constexpr unsigned long RepeatEvery = 40;
constexpr int Repeats = 16;

// Notes the text of every message box as it shows.
class ShownMessageBoxes : public QObject {
public:
    ShownMessageBoxes() { qApp->installEventFilter(this); }

    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                texts << box->text();
        }
        return false;
    }
};

} // namespace

void ServerKeyboard::hold(int key, const QString &text)
{
    unsigned long time = serverTime += Pause;
    this->key(QEvent::KeyPress, key, text, time);
    time += FirstRepeat;
    for (int repeat = 0; repeat < Repeats; ++repeat, time += RepeatEvery) {
        this->key(QEvent::KeyRelease, key, text, time);
        this->key(QEvent::KeyPress, key, text, time);
    }
    this->key(QEvent::KeyRelease, key, text, time);
    serverTime = time;
}

void ServerKeyboard::press(int key, const QString &text)
{
    stroke(key, text, Pause);
}

void ServerKeyboard::type(const QString &text)
{
    for (const QChar character : text)
        stroke(character.toUpper().unicode(), QString(character), Stroke);
}

void ServerKeyboard::stroke(int key, const QString &text, unsigned long after)
{
    this->key(QEvent::KeyPress, key, text, serverTime += after);
    this->key(QEvent::KeyRelease, key, text, serverTime += Stroke);
}

void ServerKeyboard::then(std::function<void()> step)
{
    steps_.push_back(std::move(step));
}

void ServerKeyboard::key(QEvent::Type type, int key, const QString &text, unsigned long time)
{
    steps_.push_back([=, mainWindow = mainWindow_] {
        QWidget *modal = QApplication::activeModalWidget();
        QWindow *window = (modal ? modal : mainWindow)->windowHandle();
        if (QGuiApplication::focusWindow() != window)
            QWindowSystemInterface::handleWindowActivated<
                QWindowSystemInterface::SynchronousDelivery>(window, Qt::ActiveWindowFocusReason);
        QWindowSystemInterface::handleExtendedKeyEvent(window, time, type, key, Qt::NoModifier, 0,
                                                       0, 0, text);
        QWindowSystemInterface::flushWindowSystemEvents();
    });
}

// Each step is queued before the one before it runs, so that it runs from the event loop
// of a modal box that step opens as well as from this one.
ServerKeyboard::Played ServerKeyboard::play()
{
    Played played;
    ShownMessageBoxes shown;
    QEventLoop finished;
    std::size_t next = 0;
    std::function<void()> step = [&] {
        if (next < steps_.size()) {
            QTimer::singleShot(0, step);
            steps_[next++]();
        } else if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            played.leftOpen << box->text();
            QTimer::singleShot(0, step);
            box->reject();
        } else {
            finished.quit();
        }
    };
    forms::MessageBoxPresenter *scripted = forms::setMessageBoxPresenter(nullptr);
    QTimer::singleShot(0, step);
    finished.exec();
    forms::setMessageBoxPresenter(scripted);
    steps_.clear();
    played.shown = shown.texts;
    return played;
}

QString openMessageBoxText()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    return box ? box->text() : QString();
}
