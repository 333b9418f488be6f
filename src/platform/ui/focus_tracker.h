#pragma once

#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <optional>

namespace lorven {

/// Notices when the user moves on from a box to another control. A message box, a menu or a switch
/// to another program doesn't count, or a warning given on leaving would bring itself up forever.
/// Nor does leaving a box in which Qt, and not the user, had put the focus.
class FocusTracker : public QObject {
    Q_OBJECT

public:
    /// Only moves to a control inside `area` count.
    explicit FocusTracker(const QWidget& area);

    /// A box that the user leaves as it was counts as left only with `LeftUnchanged::Counts`: a
    /// handler that derives or converts a value must change nothing unless the user did.
    enum class LeftUnchanged { IsIgnored, Counts };

    void Watch(QLineEdit* box, std::function<void()> handler,
               LeftUnchanged unchanged = LeftUnchanged::IsIgnored);

    /// Runs the handlers of the boxes that were left since the last call.
    void RunPendingHandlers();

signals:
    /// Sent from inside Qt's focus handling, where no dialog may be opened.
    void BoxLeft();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        std::function<void()> Handler;
        LeftUnchanged Unchanged;
    };
    /// A box that the user is in, with its text as the user found it or the program last set it;
    /// none when the user entered it by typing.
    struct Entered {
        QPointer<QLineEdit> Box;
        std::optional<QString> FoundText;
    };

    void TakeFocusIn(QWidget* control, Qt::FocusReason reason);
    void Enter(QWidget* control, bool byTyping = false);
    void TakeProgramsText(const QLineEdit* box);
    void LeaveAllBut(const QWidget* control);

    const QWidget& area_;
    QHash<const QObject*, Watched> watched_;
    QList<Entered> entered_;
    QList<QPointer<QLineEdit>> left_;
    bool tabIsDown_ = false;
};

}  // namespace lorven
