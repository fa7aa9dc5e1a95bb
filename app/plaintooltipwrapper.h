#pragma once

#include <QObject>

// Widget tool tips that are plain text would be laid out by the tool-tip window as one
// endless line; wrapped as rich text they break at the tool tip's width. Installed on
// the application, it sees every widget's tool-tip change.
namespace velorin::maingui {

class PlainTooltipWrapper : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Never consumes the event.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace velorin::maingui
