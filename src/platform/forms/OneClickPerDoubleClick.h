#pragma once

#include <QObject>

class QAbstractButton;

namespace forms {

// A double click on the button clicks it once. Qt takes the second press of a double
// click for a press of the button, and the release after it would click it again: a
// second print of the same page. A later, separate press clicks it as any press does.
// Lives as the button's child.
class OneClickPerDoubleClick : public QObject {
public:
    explicit OneClickPerDoubleClick(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace forms
