#pragma once

#include "workbench/windows/workbench.h"

namespace lorven {

/// The two base projects of an analysis. Each has a window for its four parameters.
enum ProjectKind : int { kSourceAreaProject, kFilterStripProject };

/// What the buttons of a parameter window ask of its analysis.
class SetupCommands {
public:
    virtual ~SetupCommands() = default;

    virtual Workbench& Bench() const = 0;
    /// Brings the window of that kind to the front.
    virtual void SwitchTo(ProjectKind kind) = 0;
    // These are told the kind of the window that asks.
    virtual void LoadAnotherProject(ProjectKind kind) = 0;
    virtual void DoSimulations(ProjectKind kind) = 0;
    virtual void Cancel(ProjectKind kind) = 0;
};

/// The frame of the windows in which an analysis is set up: the base projects above, a row for each
/// of one project's four parameters, and the buttons below.
class ParameterWindow : public ChildWindow {
public:
    struct Texts {
        const char* Caption;
        const char* Title;
        const char* ProjectsLabel;
        const char* SwitchButtonName;
        const char* SwitchButton;
        const char* LoadButton;
    };

    /// Shows the base projects as a run would take them now, and follows their files: once one of
    /// them has changed, the values are drawn anew where the user hasn't typed over them. Every box
    /// is filled anew, but the ticks stay as they are. Throws when a file can't be read.
    void Fill();
    /// Draws the values anew where the user hasn't typed over them, from the files as they are now.
    /// Throws when one can't be read.
    void Redraw();
    bool IsFilled() const { return filled_; }

protected:
    /// What stands in a box until the window is filled.
    static constexpr const char* kUnfilled = "Text1";

    ParameterWindow(SetupCommands& setup, ProjectKind kind, QSize size);

    ProjectKind Kind() const { return kind_; }
    Workbench& Bench() const { return setup_.Bench(); }
    /// The window's parameters, from the top row down.
    std::array<AnalysisParam, 4> Params() const;

    /// The name of a control in a parameter's row: "txtBase" gives "txtBaseCN".
    static QString RowName(const QString& prefix, AnalysisParam param);
    /// The tick that takes a parameter's row into the analysis.
    QCheckBox* MakeTick(AnalysisParam param, const QString& caption);
    static QLabel* MakeColumnHead(const QString& text);

    /// Sets the frame around the rows and the options that go with them.
    void Arrange(const Texts& texts, int helpTopic, QGridLayout* rows, QLayout* options);

    /// The base projects' model, as the window shows it.
    const ProjectModel& Base() const { return base_.Model; }
    /// Sets each box that is drawn from the base values with ShowBaseText.
    virtual void ShowBaseValues(const ParamValues& values) = 0;
    /// Puts the text into the box, unless the user has typed over what was drawn there last.
    void ShowBaseText(QLineEdit* box, const QString& text);

private:
    void Draw(const BaseProjects& base);

    SetupCommands& setup_;
    ProjectKind kind_;
    bool filled_ = false;
    BaseProjects base_;
    /// What each box was given when the values were drawn last.
    std::map<const QLineEdit*, QString> drawn_;
    std::array<QLabel*, 2> projectNames_ = {MakeLabel({}, "lblCurKZProj", {.Bold = true}),
                                            MakeLabel({}, "lblCurLorvenProj", {.Bold = true})};
};

}  // namespace lorven
