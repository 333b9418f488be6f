/*
 * Checks that an editor is unloaded when its file changes on disk, unless the user has changed
 * something in it. The form notes its values once it is filled and then follows the file; each
 * round alters one kind of control, rewrites the file and has the desktop look.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include "platform/ui/child_window.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

/// An editor with a control of every kind that the user can change.
class Form : public ChildWindow {
public:
    static constexpr const char* kName = "frmForm";

    Form(Desktop& desktop, const QString& path) : ChildWindow(desktop, "Form", {50, 50}) {
        auto* storms = new QComboBox;
        storms->setObjectName("cboStorm");
        storms->addItems({"I", "IA", "II", "III"});
        SetContents(Column({MakeTextBox("txtTitle"), storms, MakeCheckBox("chkQuality"),
                            MakeOption("optFirst"), MakeOption("optSecond")}));
        // Has to come before the values are noted, or this preset option would count as a change
        // made by the user.
        findChild<QRadioButton*>("optFirst")->setChecked(true);
        NoteShownValues();
        FollowEditedFile(StampFiles({path}), [this] { Unload(); });
    }
};

class TypedValues : public WindowTest {};

TEST_F(TypedValues, KeepAnEditorWhoseFileChangesWhateverKindOfControlTheUserChanged) {
    const std::pair<const char*, std::function<void(const WindowDriver&)>> cases[] = {
        {"nothing", [](const WindowDriver&) {}},
        {"a box", [](const WindowDriver& form) { form.Type("txtTitle", "North"); }},
        {"a list", [](const WindowDriver& form) { form.Choose("cboStorm", "III"); }},
        {"a tick", [](const WindowDriver& form) { form.Click("chkQuality"); }},
        {"an option", [](const WindowDriver& form) { form.Click("optSecond"); }},
    };
    for (const auto& [changed, change] : cases) {
        SCOPED_TRACE(changed);
        const QString path = folder.Write("inputs/a.igr", "read");
        bench.Desk().Show<Form>(bench.Desk(), path);
        change(Window("frmForm"));
        folder.Write("inputs/a.igr", "written by another");
        bench.Desk().LookAtShownFiles();
        // Only the untouched form goes. The std::string makes this a comparison of text and not of
        // pointers.
        EXPECT_EQ(IsLoaded("frmForm"), changed != std::string("nothing"));
        // A form that was kept would otherwise still be loaded, with its typed values, in the next
        // round.
        bench.Desk().Unload("frmForm");
    }
}

}  // namespace
}  // namespace lorven::test
