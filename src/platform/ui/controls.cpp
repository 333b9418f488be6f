/*
 * Builds the controls and layouts that windows are made of, and gives them a common look. Controls
 * are made without a parent and get one through the layout that they are put into, once that
 * layout is set on a widget. Row(), Column() and AddRow() also pair each label with the control
 * right after it, so the order of the items matters beyond their places. Box widths are worked out
 * from the font at the time of the call, and don't follow a later change of font.
 */
#include "platform/ui/controls.h"

#include <QFontDatabase>

namespace lorven {
namespace {

constexpr double kTablePointSize = 9.75;
constexpr double kReportPointSize = 9;
constexpr int kBoxPaddingPixels = 12;
constexpr int kShortestTextBoxDigits = 16;

int WidthOfDigits(const QWidget& box, int digits) {
    // With a font whose zero is 7 pixels wide, 16 digits give 16 * 7 + 12 = 124 pixels.
    return box.fontMetrics().horizontalAdvance(QString(digits, '0')) + kBoxPaddingPixels;
}

QWidget* WidgetOf(const LayoutItem& item) {
    // Null stands for a layout or a Stretch, which callers then tell apart themselves.
    return std::holds_alternative<QWidget*>(item) ? std::get<QWidget*>(item) : nullptr;
}

void PairLabelsWithControls(const QList<LayoutItem>& items) {
    for (qsizetype i = 1; i < items.size(); ++i) {
        auto* label = qobject_cast<QLabel*>(WidgetOf(items[i - 1]));
        QWidget* control = WidgetOf(items[i]);
        // A buddy that LabelOf has set is kept. A label takes no focus by default, so in {label,
        // label, box} only the second label is paired, with the box.
        if (label && !label->buddy() && control && control->focusPolicy() != Qt::NoFocus) {
            label->setBuddy(control);
        }
    }
}

template <class Box>
Box* Filled(Box* box, const QList<LayoutItem>& items) {
    for (const LayoutItem& item : items) {
        if (QWidget* widget = WidgetOf(item)) {
            box->addWidget(widget);
        } else if (const auto* layout = std::get_if<QLayout*>(&item)) {
            box->addLayout(*layout);
        } else {
            // Stretches have equal factors, so two in one list get equal shares of the free space.
            box->addStretch(1);
        }
    }
    PairLabelsWithControls(items);
    return box;
}

int NextRow(const QGridLayout& grid) {
    // An empty QGridLayout already reports one row, so rowCount() alone would put the first item
    // into row 1.
    return grid.count() == 0 ? 0 : grid.rowCount();
}

// A Stretch adds nothing to the grid, so a list of Stretches alone makes no row, and the next call
// uses the same row number again.
void AddCell(QGridLayout& grid, const LayoutItem& item, int row, int column, int columnSpan) {
    if (QWidget* widget = WidgetOf(item)) {
        grid.addWidget(widget, row, column, 1, columnSpan);
    } else if (const auto* layout = std::get_if<QLayout*>(&item)) {
        grid.addLayout(*layout, row, column, 1, columnSpan);
    }
}

QPlainTextEdit* MakeMultiLineBox(const QString& name) {
    auto* box = Named(name, new QPlainTextEdit);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control instead of typing a tab character into the text.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

}  // namespace

QString IndexedName(const QString& name, int index) {
    return QString("%1(%2)").arg(name).arg(index);
}

void SetTextStyle(QWidget* widget, const TextStyle& style) {
    QFont font = widget->font();
    if (style.PointSize > 0) {
        font.setPointSizeF(style.PointSize);
    }
    // Unlike the size and the colour, these are set even when false: a style without Bold makes a
    // bold font normal.
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    widget->setFont(font);
    if (style.Color.isValid()) {
        QPalette palette = widget->palette();
        // Labels draw their text with WindowText; the text in an edit box uses another role and
        // keeps its colour.
        palette.setColor(QPalette::WindowText, style.Color);
        widget->setPalette(palette);
    }
}

void SetColors(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
    // Without this a child widget such as a label leaves its background to the parent, and the
    // Window colour would not show.
    widget->setAutoFillBackground(true);
}

QLabel* MakeLabel(const QString& text, const QString& name, const TextStyle& style) {
    auto* label = Named(name, new QLabel);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    SetTextStyle(label, style);
    return label;
}

QLabel* MakeWrappedLabel(const QString& text, const QString& name, const TextStyle& style) {
    QLabel* label = MakeLabel(text, name, style);
    label->setWordWrap(true);
    return label;
}

QLabel* MakeHeading(const QString& text, const QString& name) {
    // darker() without an argument halves the brightness, and the colour is read once, when the
    // heading is made.
    return MakeLabel(text, name, {.Bold = true, .Color = QPalette().highlight().color().darker()});
}

QLabel* LabelOf(QWidget* control, QLabel* label) {
    label->setBuddy(control);
    return label;
}

QLineEdit* MakeTextBox(const QString& name, const QString& text) {
    auto* box = Named(name, new QLineEdit(text));
    box->setMinimumWidth(WidthOfDigits(*box, kShortestTextBoxDigits));
    return box;
}

QLineEdit* MakeNumberBox(const QString& name, const QString& text, int digits) {
    auto* box = Named(name, new QLineEdit(text));
    box->setFixedWidth(WidthOfDigits(*box, digits));
    return box;
}

void SetBoxText(QLineEdit* box, const QString& text) {
    box->setText(text);
    box->setCursorPosition(0);
}

void SetWholeBoxText(QLineEdit* box, const QString& text) {
    // Before the box is first shown, its font may not be the one it will be shown in.
    box->ensurePolished();
    const int width = box->fontMetrics().horizontalAdvance(text) + kBoxPaddingPixels;
    // With 7-pixel digits, a text of 40 pixels needs 52 and the box keeps its usual minimum of
    // 124; one of 300 raises it to 312. Each call sets the minimum anew, so a shorter text later
    // lowers it again.
    box->setMinimumWidth(std::max(WidthOfDigits(*box, kShortestTextBoxDigits), width));
    SetBoxText(box, text);
}

void SetLocked(QLineEdit* box, bool locked) {
    // A fresh palette has no colours of its own, so unlocking returns the box to the inherited
    // ones. Any colour set on the box before is lost either way.
    QPalette palette;
    if (locked) {
        palette.setColor(QPalette::Base, palette.window().color().darker(110));
    }
    box->setPalette(palette);
    box->setReadOnly(locked);
}

QPlainTextEdit* MakeTableBox(const QString& name) {
    QPlainTextEdit* box = MakeMultiLineBox(name);
    SetTextStyle(box, {.PointSize = kTablePointSize});
    return box;
}

QPlainTextEdit* MakeReportBox(const QString& name) {
    QPlainTextEdit* box = MakeMultiLineBox(name);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The families are tried in this order, so the system's fixed font serves where the first one
    // isn't installed.
    font.setFamilies({"Fixedsys", font.family(), "DejaVu Sans Mono"});
    font.setPointSizeF(kReportPointSize);
    box->setFont(font);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setReadOnly(true);
    return box;
}

QCheckBox* MakeCheckBox(const QString& name, const QString& caption) {
    return Named(name, new QCheckBox(caption));
}

QRadioButton* MakeOption(const QString& name, const QString& caption) {
    return Named(name, new QRadioButton(caption));
}

QGroupBox* MakeFrame(const QString& title, QLayout* contents, const QString& name) {
    auto* frame = Named(name, new QGroupBox(title));
    // This also makes the frame the parent of the widgets in `contents`.
    frame->setLayout(contents);
    return frame;
}

QFrame* MakeRule(const QString& name) {
    auto* rule = Named(name, new QFrame);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return rule;
}

QHBoxLayout* Row(const QList<LayoutItem>& items) {
    return Filled(new QHBoxLayout, items);
}

QVBoxLayout* Column(const QList<LayoutItem>& items) {
    return Filled(new QVBoxLayout, items);
}

void AddRow(QGridLayout* grid, const QList<LayoutItem>& items) {
    const int row = NextRow(*grid);
    for (int column = 0; column < items.size(); ++column) {
        AddCell(*grid, items[column], row, column, 1);
    }
    PairLabelsWithControls(items);
}

void AddWideRow(QGridLayout* grid, const LayoutItem& item) {
    // A span of -1 reaches to the grid's right edge, however many columns there are. No pairing
    // happens here, so a label added this way gets a buddy only through LabelOf or setBuddy().
    AddCell(*grid, item, NextRow(*grid), 0, -1);
}

}  // namespace lorven
