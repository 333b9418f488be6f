/*
 * Takes the parameters of a distribution for one analysis parameter. A table of forms, picked by
 * distribution code, gives each dialog its title, size and boxes, so one class serves all four
 * distributions. Open turns a dialog to a parameter and fills its boxes, TakeBase keeps untouched
 * boxes in step with the project, and Done checks the entries and stores them in the caller's
 * distributions. Since a dialog is found by its form's window name, the parameters that use the
 * same distribution share it.
 */
#include "uncertainty/windows/distribution_dialog.h"

#include <QEvent>

#include "platform/os/error.h"
#include "project/numbers.h"
#include "uncertainty/distribution_check.h"

namespace lorven::Uncertainty {
namespace {

constexpr double kHeadingPointSize = 9.75;

/// A box that starts with the base value or, if it has one, with a prompt that must be replaced.
struct Field {
    // Prompt and StillPrompting go together: Done throws the second while the first is still in
    // the box. A null Prompt means that the box starts with the base value.
    const char* Label;
    const char* BoxName;
    const char* Prompt = nullptr;
    const char* StillPrompting = nullptr;
};

/// The fields are in the order of ParamDistribution::Params.
struct Form {
    const char* Distribution;
    const char* WindowName;
    QSize Size;
    std::vector<Field> Fields;
};

constexpr const char* kNoDeviation = "Enter the standard deviation and try again";

/// In the order of the codes.
const std::array<Form, 4> kForms = {{
    {"Normal",
     "frmsetNormal",
     TwipsSize(5600, 3400),
     {{"Mean", "txtMean"}, {"Standard Deviation", "txtStd", "Enter Std", kNoDeviation}}},
    {"LogNormal",
     "frmSetLogNormal",
     TwipsSize(5600, 3400),
     {{"Mean of your distribution", "txtMean"},
      {"Standard Deviation of your distribution ", "txtStd", "Enter Std", kNoDeviation}}},
    {"Triangular",
     "frmSetTriangular",
     TwipsSize(4700, 3500),
     {{"Peak", "txtPeak"},
      {"Minimum", "txtMin", "Enter Min", "Enter the Minimum and try again"},
      {"Maximum", "txtMax", "Enter Max", "Enter the Maximum and try again"}}},
    {"Uniform",
     "frmSetUniform",
     TwipsSize(4600, 3400),
     {{"Minimum", "txtMin"}, {"Maximum", "txtMax"}}},
}};

const Form& FormOf(Distribution code) {
    // A negative code turns into a huge index here, and at() throws instead of reading outside the
    // table.
    return kForms.at(static_cast<std::size_t>(code));
}

/// True when all of the prompt is left, whatever was typed before, behind or into it.
bool HoldsPrompt(const QString& text, QLatin1String prompt) {
    // Looks for the prompt's characters in their order, with anything between them. "Ent5er Std"
    // still holds all nine characters of "Enter Std", while "Enter St5" holds only eight and no
    // longer counts as the prompt.
    qsizetype found = 0;
    for (const QChar character : text) {
        if (found < prompt.size() && character == prompt[found]) {
            ++found;
        }
    }
    return found == prompt.size();
}

/// Makes a click into a box select its prompt, so that typing replaces it.
class PromptSelector : public QObject {
public:
    PromptSelector(QLineEdit* box, QString prompt)
        : QObject(box), box_(box), prompt_(std::move(prompt)) {
        // The filter is a child of the box it watches, so Qt deletes it along with the box.
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // Until the button is released, the box itself moves the cursor and the selection.
        if (event->type() == QEvent::MouseButtonRelease) {
            // The prompt must still be in one piece, but it may have text around it: in "5 Enter
            // Std" the selection starts at 2. Once it has been typed over, a click behaves as in
            // any other box.
            if (const qsizetype start = box_->text().indexOf(prompt_); start >= 0) {
                box_->setSelection(static_cast<int>(start), static_cast<int>(prompt_.size()));
            }
        }
        // The event isn't consumed, so the box still gets the release.
        return false;
    }

private:
    QLineEdit* box_;
    QString prompt_;
};

// The box at index i belongs to the form's field i and to Params[i]. Open, TakeBase and Done all
// rely on this.
class DistributionDialog : public ChildWindow {
public:
    DistributionDialog(Desktop& desktop, Distributions& distributions, Distribution code)
        : ChildWindow(desktop, {}, FormOf(code).Size), distributions_(distributions), code_(code) {
        auto* grid = new QGridLayout;
        for (const Field& field : FormOf(code).Fields) {
            boxes_ << MakeNumberBox(field.BoxName);
            if (field.Prompt) {
                // Owned by the box, so no pointer to it is kept.
                new PromptSelector(boxes_.last(), field.Prompt);
            }
            AddRow(grid, {MakeLabel(field.Label), boxes_.last()});
        }
        SetContents(Column({
            MakeLabel(FormOf(code).Distribution + QString(" Distribution Parameters for:"), {},
                      {.PointSize = kHeadingPointSize}),
            Row({name_, Stretch{}, number_}),
            MakeRule(),
            grid,
            Stretch{},
            Row({Stretch{}, MakeButton("cmdOK", "Done", [this] { Done(); }),
                 MakeCloseButton("cmdCancel", "Cancel")}),
        }));
    }

    // Fills every box anew, also when the dialog is already open, so entries that weren't
    // confirmed with Done are dropped. Both boxes of the uniform distribution start with the base
    // value, as neither has a prompt.
    void Open(AnalysisParam param, double baseValue, const QString& name) {
        param_ = param;
        setWindowTitle(name);
        name_->setText(name);
        number_->setText(NumberText(param));
        for (qsizetype i = 0; i < boxes_.size(); ++i) {
            const char* prompt = FormOf(code_).Fields[i].Prompt;
            SetBoxText(boxes_[i], prompt ? prompt : NumberText(baseValue));
        }
        baseText_ = NumberText(baseValue);
        Show();
    }

    /// The base value of the dialog's parameter has changed in its file.
    void TakeBase(AnalysisParam param, double baseValue) {
        // The caller offers the values of a whole window's parameters, and just one of them can be
        // the dialog's own.
        if (param != param_) {
            return;
        }
        const QString text = NumberText(baseValue);
        for (qsizetype i = 0; i < boxes_.size(); ++i) {
            // A box that still shows the old base text counts as untouched. When the base goes
            // from 80 to 85, a box with 80 follows and a box changed to 82 stays.
            if (!FormOf(code_).Fields[i].Prompt && boxes_[i]->text() == baseText_) {
                SetBoxText(boxes_[i], text);
            }
        }
        // Replaced after the loop, which needs the old text for its comparison.
        baseText_ = text;
    }

private:
    void Done() {
        // Starts from the stored values, so places beyond this form's boxes keep what they had.
        ParamDistribution distribution{code_, distributions_[param_].Params};
        for (qsizetype i = 0; i < boxes_.size(); ++i) {
            const Field& field = FormOf(code_).Fields[i];
            // Checked before the text is read as a number, so that the user is told which entry is
            // lacking.
            if (field.Prompt && HoldsPrompt(boxes_[i]->text(), QLatin1String(field.Prompt))) {
                throw Error(field.StillPrompting);
            }
            distribution.Params[i] = LeadingNumber(boxes_[i]->text());
        }
        CheckDistribution(distribution);
        // Reached once nothing above has thrown. Until then the stored distribution is unchanged,
        // and the dialog stays open for a correction.
        distributions_[param_] = distribution;
        Unload();
    }

    Distributions& distributions_;
    Distribution code_;
    // Just a starting value, which Open replaces before it shows the dialog.
    AnalysisParam param_ = kCurveNumber;
    /// What the boxes of the base value were given.
    QString baseText_;
    QLabel* name_ = MakeHeading({}, "lblParam");
    QLabel* number_ = MakeLabel({}, "lblVarNum");
    QList<QLineEdit*> boxes_;
};

}  // namespace

QStringList DistributionNames() {
    QStringList names;
    for (const Form& form : kForms) {
        // A name's position is its code. The window that lists the names casts the chosen index
        // straight to a Distribution.
        names << form.Distribution;
    }
    return names;
}

void ShowDistributionDialog(Desktop& desktop, Distributions& distributions, Distribution code,
                            AnalysisParam param, double baseValue, const QString& name) {
    // Has to come before FormOf, which has no form for this code and would throw an error that
    // tells the user nothing.
    if (code == Distribution::NotVaried) {
        throw Error("Select a distribution for the " + name);
    }
    desktop.LoadHiddenAs<DistributionDialog>(FormOf(code).WindowName, desktop, distributions, code)
        .Open(param, baseValue, name);
}

void RedrawDistributionDialogs(Desktop& desktop, std::span<const AnalysisParam> params,
                               const ParamValues& baseValues) {
    for (const Form& form : kForms) {
        // Dialogs that aren't loaded are skipped, as Open gives them the current base value
        // anyway.
        if (auto* dialog = desktop.Find<DistributionDialog>(form.WindowName)) {
            for (const AnalysisParam param : params) {
                dialog->TakeBase(param, baseValues[param]);
            }
        }
    }
}

}  // namespace lorven::Uncertainty
