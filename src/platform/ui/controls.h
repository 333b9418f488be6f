#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <variant>

// Makers of the ordinary controls and layouts, so that all windows look like one program. A name
// becomes the control's objectName; whatever is made here belongs to the layout it is put into.
namespace lorven {

template <class Control>
Control* Named(const QString& name, Control* control) {
    control->setObjectName(name);
    return control;
}

/// The name of one of several like controls: "txtBaseCN(0)".
QString IndexedName(const QString& name, int index);

/// How a label stands out. A size of 0 and an invalid colour leave the usual ones.
struct TextStyle {
    double PointSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor Color;
};
void SetTextStyle(QWidget* widget, const TextStyle& style);

inline constexpr QColor kLightGrey(224, 224, 224);
/// Paints the widget in these colours, whatever the host's theme is.
void SetColors(QWidget* widget, const QColor& background, const QColor& text);

/// Labels show plain text, whatever a file may have put into it.
QLabel* MakeLabel(const QString& text, const QString& name = {}, const TextStyle& style = {});
/// A label that breaks its text into lines as the width demands.
QLabel* MakeWrappedLabel(const QString& text, const QString& name = {},
                         const TextStyle& style = {});
/// A bold label in the highlight colour.
QLabel* MakeHeading(const QString& text, const QString& name = {});
/// Makes the label the buddy of the control, and returns the label.
QLabel* LabelOf(QWidget* control, QLabel* label);

/// A box for a name or a sentence, which takes the width that is free.
QLineEdit* MakeTextBox(const QString& name, const QString& text = {});
/// A box of a fixed width that shows about `digits` digits.
QLineEdit* MakeNumberBox(const QString& name, const QString& text = {}, int digits = 12);
/// Sets the text with its start in view, where setText() would show its end.
void SetBoxText(QLineEdit* box, const QString& text);
/// Sets the text of a box made by MakeTextBox, and widens the box until all of it is in view.
void SetWholeBoxText(QLineEdit* box, const QString& text);
/// A locked box is grey and takes no typing.
void SetLocked(QLineEdit* box, bool locked);

/// A multi-line box in which a table is edited as text.
QPlainTextEdit* MakeTableBox(const QString& name);
/// A read-only multi-line box in a fixed-pitch font.
QPlainTextEdit* MakeReportBox(const QString& name);

QCheckBox* MakeCheckBox(const QString& name, const QString& caption = {});
QRadioButton* MakeOption(const QString& name, const QString& caption = {});
QGroupBox* MakeFrame(const QString& title, QLayout* contents, const QString& name = {});
/// A horizontal rule.
QFrame* MakeRule(const QString& name = {});

/// The spacing of rows in a window that has many.
inline constexpr int kCloseRowSpacingPixels = 4;

/// Free space in a Row or a Column.
struct Stretch {};
using LayoutItem = std::variant<QWidget*, QLayout*, Stretch>;

QHBoxLayout* Row(const QList<LayoutItem>& items);
QVBoxLayout* Column(const QList<LayoutItem>& items);

/// Adds the items as the next row of the grid, from its first column on. A Stretch leaves a cell
/// empty, and a label becomes the buddy of the control that follows it.
void AddRow(QGridLayout* grid, const QList<LayoutItem>& items);
/// Adds an item that spans the whole of the next row.
void AddWideRow(QGridLayout* grid, const LayoutItem& item);

}  // namespace lorven
