#include "uncertainty/windows/distribution_dialog.h"

#include "platform/os/error.h"
#include "project/numbers.h"
#include "uncertainty/distribution_check.h"

namespace lorven::Uncertainty {
namespace {

constexpr double kHeadingPointSize = 9.75;

/// A box that starts with the base value or, if it has one, with a prompt that must be replaced.
struct Field {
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
    return kForms.at(static_cast<std::size_t>(code));
}

class DistributionDialog : public ChildWindow {
public:
    DistributionDialog(Desktop& desktop, Distributions& distributions, Distribution code)
        : ChildWindow(desktop, {}, FormOf(code).Size), distributions_(distributions), code_(code) {
        auto* grid = new QGridLayout;
        for (const Field& field : FormOf(code).Fields) {
            boxes_ << MakeNumberBox(field.BoxName);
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
                 MakeButton("cmdCancel", "Cancel", [this] { Unload(); })}),
        }));
    }

    void Open(AnalysisParam param, double baseValue, const QString& name) {
        param_ = param;
        setWindowTitle(name);
        name_->setText(name);
        number_->setText(NumberText(param));
        for (qsizetype i = 0; i < boxes_.size(); ++i) {
            const char* prompt = FormOf(code_).Fields[i].Prompt;
            SetBoxText(boxes_[i], prompt ? prompt : NumberText(baseValue));
        }
        Show();
    }

private:
    void Done() {
        ParamDistribution distribution{code_, distributions_[param_].Params};
        for (qsizetype i = 0; i < boxes_.size(); ++i) {
            const Field& field = FormOf(code_).Fields[i];
            if (field.Prompt && boxes_[i]->text() == field.Prompt) {
                throw Error(field.StillPrompting);
            }
            distribution.Params[i] = LeadingNumber(boxes_[i]->text());
        }
        CheckDistribution(distribution);
        distributions_[param_] = distribution;
        Unload();
    }

    Distributions& distributions_;
    Distribution code_;
    AnalysisParam param_ = kCurveNumber;
    QLabel* name_ = MakeHeading({}, "lblParam");
    QLabel* number_ = MakeLabel({}, "lblVarNum");
    QList<QLineEdit*> boxes_;
};

}  // namespace

QStringList DistributionNames() {
    QStringList names;
    for (const Form& form : kForms) {
        names << form.Distribution;
    }
    return names;
}

void ShowDistributionDialog(Desktop& desktop, Distributions& distributions, Distribution code,
                            AnalysisParam param, double baseValue, const QString& name) {
    if (code == Distribution::NotVaried) {
        throw Error("Select a distribution for the " + name);
    }
    desktop.LoadHiddenAs<DistributionDialog>(FormOf(code).WindowName, desktop, distributions, code)
        .Open(param, baseValue, name);
}

}  // namespace lorven::Uncertainty
