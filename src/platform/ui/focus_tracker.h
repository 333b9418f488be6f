#pragma once

#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <functional>

namespace lorven {

/// Notices when the user moves on from a box to another control. A message box, a menu or a switch
/// to another program doesn't count, or a warning given on leaving would bring itself up forever.
/// Nor does leaving a box in which Qt, and not the user, had put the focus.
class FocusTracker : public QObject {
    Q_OBJECT

public:
    /// Only moves to a control inside `area` count.
    explicit FocusTracker(const QWidget& area);

    void Watch(QLineEdit* box, std::function<void()> handler);

    /// Runs the handlers of the boxes that were left since the last call.
    void RunPendingHandlers();

signals:
    /// Sent from inside Qt's focus handling, where no dialog may be opened.
    void BoxLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeFocusIn(QWidget* control, Qt::FocusReason reason);
    void Enter(QWidget* control);
    void LeaveAllBut(const QWidget* control);

    const QWidget& area_;
    QHash<const QObject*, std::function<void()>> handlers_;
    QList<QPointer<QWidget>> entered_;
    QList<QPointer<QWidget>> left_;
    bool tabIsDown_ = false;
};

}  // namespace lorven
