/*
 * Builds and runs the window where a project's parameters are ticked, given a distribution and
 * shown with their base values. One class serves both the source area and the filter strip, and
 * the project kind picks the texts, sizes and options. Choosing a distribution in a list stores
 * nothing yet: Set Parameters opens its dialog, whose Done writes into the shared distributions_.
 * ApplyTo later brings the ticks, the sample count and the log option into a plan.
 */
#include "uncertainty/windows/distributions_window.h"

#include "engine/param_values.h"
#include "platform/os/error.h"
#include "project/numbers.h"

namespace lorven::Uncertainty {
namespace {

constexpr int kHelpTopic = 34;
constexpr int kInitialSampleCount = 10;
constexpr int kBoxDigits = 8;

struct RowTexts {
    const char* Caption;
    const char* ListName;
    const char* DialogName;
    const char* TickName;  ///< How a message refers to the check box.
};

// Indexed by AnalysisParam, so the rows have to keep the order of its values.
constexpr std::array<RowTexts, kParamCount> kRowTexts = {{
    {"Curve Number (CN):", "cmbDCN", "Curve Number", "Curve Number"},
    {"Soil Erodibility (K):", "cmbDK", "Soil Erodibility", "Soil Erodibility"},
    {"Crop Factor (C):", "cmbDC", "Crop Factor", "Crop Factor"},
    {"Practice Factor (P):", "cmbDPP", "Practice Factor", "Practice Factor"},
    {"Green Ampt Ksat (VKS) (cm/h)", "cmbVKS", "Green Ampt K", "Green Apmt"},
    {"Green Ampt - Theta Initial (cm^3/cm^3)", "cmbThetaI", "Green Ampt Theta Initial (cm^3/cm^3)",
     "Green Ampt Theta Init"},
    {"Particle Class Diameter, dp (cm)  (-1 => Model Selects dp based on Soil Type)", "cmbDp",
     "Particle Diameter (dp in cm)", "Particle Diameter"},
    {"Media Element Spacing (SS) (cm)", "cmbSS", "Media Element Spacing SS",
     "Media Element Spacing"},
}};

// Indexed by project kind, like the two tables below, with the source area first.
constexpr std::array kSizes = {TwipsSize(8700, 5400), TwipsSize(9200, 5500)};
constexpr std::array kSampleBoxNames = {"txtSamples", "txtVFSsamples"};
constexpr std::array<ParameterWindow::Texts, 2> kTexts = {{
    {"KZ Uncertainty Parameter Selection", "Uncertainty Selections for Source Area",
     "Base Project Files:", "cmdSetVFSParams", "Set LORVEN Parameters",
     "Load A Different Base Project"},
    {"LORVEN Uncertainty Parameter Selections", "Uncertainty Selections for Filter Strip Area",
     "Current Project Files:", "cmdSetKZParams", "Set KZ Parameters",
     "Load a different  Base Project"},
}};

}  // namespace

DistributionsWindow::DistributionsWindow(SetupCommands& setup, ProjectKind kind,
                                         Distributions& distributions)
    : ParameterWindow(setup, kind, kSizes[kind]),
      distributions_(distributions),
      samples_(MakeNumberBox(kSampleBoxNames[kind], kUnfilled, kBoxDigits)) {
    auto* grid = new QGridLayout;
    AddRow(grid, {MakeColumnHead("Parameters:"), MakeColumnHead("Base Values"),
                  MakeColumnHead("Distribution")});
    // Just the parameters of this window's project get a row. The other places of rows_ keep null
    // pointers, so loops over the rows have to go through Params() too.
    for (const AnalysisParam param : Params()) {
        AddParamRow(grid, param);
    }
    AddWideRow(grid, MakeWrappedLabel("After Selecting the Distribution, Click on the Button to "
                                      "set the parameters."));

    QList<LayoutItem> options{MakeLabel("Samples:"), samples_};
    // For the source area log_ stays null, and ApplyTo reads it for the filter strip alone.
    if (kind == kFilterStripProject) {
        log_ = MakeCheckBox("chkLogFile", "Log Simulation Information");
        options << log_;
    } else {
        SetDialogBorder();
    }
    Arrange(kTexts[kind], kHelpTopic, grid, Row(options));
}

void DistributionsWindow::AddParamRow(QGridLayout* grid, AnalysisParam param) {
    // Filled before the handlers are connected. They capture the parameter and look the row up
    // again, so they don't depend on this local reference.
    ParamRow& row = rows_[param];
    row = {MakeTick(param, kRowTexts[param].Caption),
           MakeNumberBox(RowName("txtBase", param), kUnfilled, kBoxDigits),
           Named(kRowTexts[param].ListName, new QComboBox)};
    // The runs take the base from the project, so typing here would only mislead.
    SetLocked(row.Base, true);
    // Set before the items are added, because a combo box without a placeholder selects its first
    // item when it is filled. The list would then seem to hold a choice that the user never made.
    row.List->setPlaceholderText("Select Distribution");
    row.List->addItems(DistributionNames());
    On(row.Tick, &QCheckBox::toggled, [this, param] {
        if (!rows_[param].Tick->isChecked()) {
            // Clears the code and leaves the typed numbers in Params. Ticking the box again
            // doesn't bring the code back: that takes another Done in the dialog.
            distributions_[param].Code = Distribution::NotVaried;
        }
    });
    AddRow(grid, {row.Tick, row.Base, row.List,
                  MakeButton(RowName("cmdSet", param), "Set Parameters",
                             [this, param] { SetParameters(param); })});
}

// Changes just this project's parameters and sample count, so the windows of both projects can be
// applied to the same plan, in either order.
void DistributionsWindow::ApplyTo(UncertaintyPlan& plan) const {
    // A distribution outlives a closed window, and its dialog stays open when a tick is removed.
    for (const AnalysisParam param : Params()) {
        if (!rows_[param].Tick->isChecked()) {
            // Changes the plan's copy. The shared distributions_ stay as they are.
            plan.Distributions[param].Code = Distribution::NotVaried;
        }
    }
    const double sampleCount = LeadingNumber(samples_->text());
    if (Kind() == kSourceAreaProject) {
        plan.KzSampleCount = sampleCount;
    } else {
        plan.LorvenSampleCount = sampleCount;
        plan.WriteLog = log_->isChecked();
    }
}

void DistributionsWindow::ShowBaseValues(const ParamValues& values) {
    for (const AnalysisParam param : Params()) {
        ShowBaseText(rows_[param].Base, NumberText(values[param]));
    }
    ShowBaseText(samples_, NumberText(kInitialSampleCount));
    // An open dialog offers the base value too, where the user hasn't typed over it.
    const std::array<AnalysisParam, 4> params = Params();
    // Passes DialogValues and not the values shown in the rows, since the two can differ in the
    // particle diameter.
    RedrawDistributionDialogs(Desk(), params, DialogValues());
}

void DistributionsWindow::SetParameters(AnalysisParam param) {
    const ParamRow& row = rows_[param];
    // Comes before the look at the list, so an unticked parameter is refused whether or not a
    // distribution is chosen.
    if (!row.Tick->isChecked()) {
        throw Error(QString("Check the %1 Box to include in the Uncertainty Analysis")
                        .arg(kRowTexts[param].TickName));
    }
    // The list's index serves as the code, because DistributionNames fills the list in the order
    // of the codes. With nothing chosen it is -1, for which there is no form.
    ShowDistributionDialog(Desk(), distributions_,
                           static_cast<Distribution>(row.List->currentIndex()), param,
                           DialogValues()[param], kRowTexts[param].DialogName);
}

ParamValues DistributionsWindow::DialogValues() const {
    // The dialog always offers the strip's own diameter: the source area's may be left to the
    // model.
    return ParamValuesOf(Base(), Kind() == kSourceAreaProject ? AnalysisMode::BothModels
                                                              : AnalysisMode::FilterStripOnly);
}

}  // namespace lorven::Uncertainty
