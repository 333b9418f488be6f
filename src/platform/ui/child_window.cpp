/*
 * Runs a window inside the desktop's area: it places and sizes itself, takes in its controls, and
 * reacts to changes of the files it follows. The desktop decides whether it is loaded, by finding
 * this object under its object name; otherwise Show and Unload do nothing. chosenSize_ is the size
 * asked for, and GrowToFit derives the actual one from it and the contents. A window that guards
 * typed values has to call NoteShownValues once its controls are filled, as HoldsTypedValues
 * compares them with that snapshot.
 */
#include "platform/ui/child_window.h"

#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>

#include "platform/ui/shown_files.h"
#include "platform/ui/wrapping_button.h"

namespace lorven {
namespace {

constexpr int kContentsMarginPixels = 8;

// A grid's items count by their cell, not by the order in which they were added; other layouts go
// by index. A widget that takes no tab focus is searched through its own layout, and its controls
// take its place in the order.
void CollectInReadingOrder(const QLayout& layout, QList<QWidget*>& controls) {
    QList<std::pair<std::pair<int, int>, QLayoutItem*>> items;
    for (int index = 0; index < layout.count(); ++index) {
        int row = index;
        int column = 0;
        if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
            int span = 0;
            grid->getItemPosition(index, &row, &column, &span, &span);
        }
        items.append({{row, column}, layout.itemAt(index)});
    }
    std::sort(items.begin(), items.end());

    for (const auto& [place, item] : items) {
        QWidget* widget = item->widget();
        if (widget && (widget->focusPolicy() & Qt::TabFocus)) {
            controls << widget;
        } else if (const QLayout* inner = widget ? widget->layout() : item->layout()) {
            CollectInReadingOrder(*inner, controls);
        }
    }
}

/// How far a window sticks out of the view. Of one that is too large, the top left has to show.
QPoint Overhang(const QRect& window, const QMdiArea& area) {
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize room = area.size() - QSize(bar, bar);
    // With 700 pixels of space, a window of 300 at 500 gives 100, and one at -20 gives -20. One of
    // 900 at 50 gives 50 instead of 250, so that its start ends up at 0.
    const auto along = [](int start, int length, int space) {
        return std::min(start, std::max(0, start + length - space));
    };
    return {along(window.x(), window.width(), room.width()),
            along(window.y(), window.height(), room.height())};
}

void ScrollBy(QScrollBar& bar, int pixels) {
    bar.setValue(bar.value() + pixels);
}

/// Everything that the user can change in the window's controls, as one text.
QString ValuesOf(const QWidget& window) {
    QStringList values;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            values << box->text();
        } else if (const auto* table = qobject_cast<const QPlainTextEdit*>(control)) {
            values << table->toPlainText();
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            values << list->currentText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control);
                   button && button->isCheckable()) {
            values << QString::number(int(button->isChecked()));
        }
    }
    // A separator that no box holds.
    return values.join(QChar(0x1f));
}

}  // namespace

ChildWindow::ChildWindow(Desktop& desktop, const QString& caption, QSize size)
    : desktop_(desktop), chosenSize_(size) {
    setWindowTitle(caption);
    const QScopedValueRollback fitting(fitting_, true);
    resize(size);
}

void ChildWindow::Show() {
    if (!IsLoaded()) {
        return;
    }
    if (isMinimized()) {
        showNormal();
    }
    // Read after showNormal, which makes the window visible, so a window restored from minimized
    // counts as one already placed.
    const bool appears = isHidden();
    GrowToFit();
    show();
    // Showing lets Qt apply styles and layouts, which can change the size that the contents need.
    GrowToFit();
    desktop_.setActiveSubWindow(this);
    if (isMaximized()) {
        return;
    }
    // A window that appears comes into view; to one that the user has placed, the view scrolls.
    const QPoint overhang = Overhang(geometry(), desktop_);
    if (appears) {
        move(pos() - overhang);
    } else {
        ScrollBy(*desktop_.horizontalScrollBar(), overhang.x());
        ScrollBy(*desktop_.verticalScrollBar(), overhang.y());
    }
}

void ChildWindow::Unload() {
    // The desktop unloads by name, so without this check another window under the same name could
    // be the one to go.
    if (IsLoaded()) {
        desktop_.Unload(objectName());
    }
}

bool ChildWindow::IsLoaded() const {
    return desktop_.Find(objectName()) == this;
}

void ChildWindow::SetSize(QSize size) {
    // GrowToFit leaves minimized and maximized windows alone, so these states have to end before
    // it is called.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    chosenSize_ = size;
    GrowToFit();
}

void ChildWindow::ReturnToNormalState() {
    const bool hidden = isHidden();
    setWindowState(windowState() & Qt::WindowActive);
    setHidden(hidden);
}

void ChildWindow::FollowFiles(DrawnFrom files, std::function<void()> onChange) {
    if (!shownFiles_) {
        shownFiles_ = new ShownFiles(desktop_, this, [this] {
            // A copy, as the reaction may follow the file anew and so replace itself.
            const std::function<void()> react = onFileChange_;
            if (IsLoaded()) {
                react ? react() : Unload();
            }
        });
    }
    // The reaction is in place before the new files are followed, so a change in them cannot reach
    // the previous one.
    onFileChange_ = std::move(onChange);
    shownFiles_->Follow(std::move(files));
}

// While the user's entries differ from the noted values, a change of the file is passed over and
// the entries stay.
void ChildWindow::FollowEditedFile(FileStamps file, std::function<void()> putAway) {
    FollowFiles(std::move(file), [this, putAway = std::move(putAway)] {
        if (!HoldsTypedValues()) {
            putAway();
        }
    });
}

void ChildWindow::NoteOwnWrite() {
    if (shownFiles_) {
        shownFiles_->PassOnOwnWrite();
    }
}

void ChildWindow::NoteShownValues() {
    shownValues_ = ShownValues();
}

// Only the values count: text that was typed and then put back is no longer a difference, while a
// value set by code after the snapshot is one.
bool ChildWindow::HoldsTypedValues() const {
    return ShownValues() != shownValues_;
}

bool ChildWindow::MayReplace(const QString& path, const OwnFiles& own) {
    if (Prompts::AsksToReplace(path, own)) {
        Show();
    }
    return Prompt().MayReplace(path, own);
}

QString ChildWindow::ShownValues() const {
    return ValuesOf(*this);
}

DrawnFrom ChildWindow::FollowedFiles() const {
    return shownFiles_ ? shownFiles_->Drawing() : DrawnFrom();
}

void ChildWindow::SetDialogBorder() {
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::MSWindowsFixedSizeDialogHint);
}

void ChildWindow::SetContents(QLayout* layout) {
    auto* body = new QWidget;
    layout->setContentsMargins(QMargins() + kContentsMarginPixels);
    body->setLayout(layout);
    setWidget(body);

    // This has to follow setLayout and setWidget, because setTabOrder links only widgets of the
    // same window. Controls added to the layout later are not linked here.
    QList<QWidget*> controls;
    CollectInReadingOrder(*layout, controls);
    for (qsizetype i = 1; i < controls.size(); ++i) {
        setTabOrder(controls[i - 1], controls[i]);
    }
}

QPushButton* ChildWindow::MakeButton(const QString& name, const QString& caption,
                                     std::function<void()> handler) {
    auto* button = Named(name, new QPushButton(caption));
    On(button, &QPushButton::clicked, std::move(handler));
    return button;
}

QPushButton* ChildWindow::MakeCloseButton(const QString& name, const QString& caption,
                                          std::function<void()> close) {
    auto* button = Named(name, new QPushButton(caption));
    if (!close) {
        close = [this] { Unload(); };
    }
    Connect(button, &QPushButton::clicked, std::move(close), Desktop::Handling::OnlyCloses);
    return button;
}

QPushButton* ChildWindow::MakeWrappingButton(const QString& name, const QString& caption,
                                             std::function<void()> handler) {
    auto* button = Named(name, new WrappingButton(caption));
    On(button, &QPushButton::clicked, std::move(handler));
    return button;
}

QPushButton* ChildWindow::MakeHelpButton(int context, const QString& name) {
    return MakeButton(name, "Help", [this, context] { desktop_.ShowHelp(context); });
}

void ChildWindow::OnLostFocus(QLineEdit* box, std::function<void()> handler,
                              FocusTracker::LeftUnchanged unchanged) {
    desktop_.Focus().Watch(box, std::move(handler), unchanged);
}

bool ChildWindow::event(QEvent* event) {
    const bool handled = QMdiSubWindow::event(event);
    // Qt sends this when the contents' size needs change, for example after a label got a longer
    // text.
    if (event->type() == QEvent::LayoutRequest) {
        GrowToFit();
    }
    return handled;
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    // An ignored event keeps Qt from hiding or deleting the window by itself; it goes through
    // Unload after OnClose has had its turn.
    event->ignore();
    desktop_.Attempt([this] { OnClose(); });
    Unload();
}

void ChildWindow::hideEvent(QHideEvent* event) {
    QMdiSubWindow::hideEvent(event);
    // A window also gets this event when only a parent is hidden. isHidden is false then, and the
    // active window stays as it is.
    if (!isHidden() || desktop_.currentSubWindow() != this) {
        return;
    }
    // Qt would pass the focus on in the tab order, to any window or to none.
    QList<QMdiSubWindow*> others = desktop_.subWindowList(QMdiArea::StackingOrder);
    others.removeIf([](const QMdiSubWindow* window) { return window->isHidden(); });
    // In stacking order the topmost window comes last.
    if (!others.isEmpty()) {
        desktop_.setActiveSubWindow(others.last());
    }
}

void ChildWindow::resizeEvent(QResizeEvent* event) {
    QMdiSubWindow::resizeEvent(event);
    // A size that GrowToFit enlarged must not become the chosen one, or the window could not
    // shrink back when its contents need less.
    if (!fitting_ && isVisible() && windowState() == Qt::WindowNoState) {
        chosenSize_ = size();
    }
}

// The contents need a layout, as SetContents gives them. Starting from chosenSize_ and not from
// the present size lets the window shrink again. With a frame of 5 on each side, a chosen 400 x
// 300 leaves 390 x 290; if the contents need 350 x 340, the window becomes 400 x 350.
void ChildWindow::GrowToFit() {
    if (!widget() || isMinimized() || isMaximized() || isShaded()) {
        return;
    }
    QLayout& contents = *widget()->layout();
    const QMargins frame = contentsMargins();
    QSize needed = chosenSize_.shrunkBy(frame).expandedTo(contents.totalMinimumSize());
    // Wrapped labels need the more height the less width they get.
    needed.setHeight(std::max(needed.height(), contents.minimumHeightForWidth(needed.width())));
    const QScopedValueRollback fitting(fitting_, true);
    resize(needed.grownBy(frame));
}

}  // namespace lorven
