#pragma once

#include <QObject>
#include <optional>

class QAbstractButton;
class QMouseEvent;

namespace forms {

// A burst of clicks on the button clicks it once. Each press of a burst comes within the
// platform's double-click interval of the press before it: a double click, a triple
// click, a hurried hand. Qt takes every press after the first for a press of the button,
// and the release after it would click it again: a second print of the same page. A
// later, separate press clicks it as any press does. Lives as the button's child.
class OneClickPerBurst : public QObject {
public:
    explicit OneClickPerBurst(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inBurst(const QMouseEvent &press);

    std::optional<unsigned long long> lastPressAt_;
};

} // namespace forms
