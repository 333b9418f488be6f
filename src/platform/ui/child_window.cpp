#include "platform/ui/child_window.h"

#include <QCloseEvent>
#include <QScrollBar>

#include "platform/ui/wrapping_button.h"

namespace lorven {
namespace {

constexpr int kContentsMarginPixels = 8;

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

void ScrollBy(QScrollBar& bar, int start, int length, int room) {
    const int overhang = std::max(0, start + length - room);
    bar.setValue(bar.value() + std::min(start, overhang));
}

}  // namespace

ChildWindow::ChildWindow(Desktop& desktop, const QString& caption, QSize size) : desktop_(desktop) {
    setWindowTitle(caption);
    resize(size);
}

void ChildWindow::Show() {
    if (!IsLoaded()) {
        return;
    }
    if (isMinimized()) {
        showNormal();
    }
    GrowToFit();
    show();
    GrowToFit();
    desktop_.setActiveSubWindow(this);
    if (!isMaximized()) {
        const QSize room = desktop_.viewport()->size();
        ScrollBy(*desktop_.horizontalScrollBar(), x(), width(), room.width());
        ScrollBy(*desktop_.verticalScrollBar(), y(), height(), room.height());
    }
}

void ChildWindow::Unload() {
    if (IsLoaded()) {
        desktop_.Unload(objectName());
    }
}

bool ChildWindow::IsLoaded() const {
    return desktop_.Find(objectName()) == this;
}

void ChildWindow::SetSize(QSize size) {
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    resize(size);
    GrowToFit();
}

void ChildWindow::SetContents(QLayout* layout) {
    auto* body = new QWidget;
    layout->setContentsMargins(QMargins() + kContentsMarginPixels);
    body->setLayout(layout);
    setWidget(body);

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

QPushButton* ChildWindow::MakeWrappingButton(const QString& name, const QString& caption,
                                             std::function<void()> handler) {
    auto* button = Named(name, new WrappingButton(caption));
    On(button, &QPushButton::clicked, std::move(handler));
    return button;
}

QPushButton* ChildWindow::MakeHelpButton(int context, const QString& name) {
    return MakeButton(name, "Help", [this, context] { desktop_.ShowHelp(context); });
}

void ChildWindow::OnLostFocus(QWidget* box, std::function<void()> handler) {
    desktop_.Focus().Watch(box, std::move(handler));
}

bool ChildWindow::event(QEvent* event) {
    const bool handled = QMdiSubWindow::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        GrowToFit();
    }
    return handled;
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    Unload();
}

void ChildWindow::GrowToFit() {
    if (!widget() || isMinimized() || isMaximized() || isShaded()) {
        return;
    }
    QLayout& contents = *widget()->layout();
    const QMargins frame = contentsMargins();
    QSize needed = size().shrunkBy(frame).expandedTo(contents.totalMinimumSize());
    // Wrapped labels need the more height the less width they get.
    needed.setHeight(std::max(needed.height(), contents.minimumHeightForWidth(needed.width())));
    resize(needed.grownBy(frame));
}

}  // namespace lorven
