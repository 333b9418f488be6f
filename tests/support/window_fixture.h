#pragma once

#include <stdexcept>

#include "program.h"
#include "support/scripted_prompts.h"
#include "support/test_folder.h"

namespace lorven::test {

/// Works one window as its user would. A control that is missing, or that the user couldn't reach,
/// ends the test.
class WindowDriver {
public:
    explicit WindowDriver(QWidget& window) : window_(&window) {}

    template <class Widget = QWidget>
    Widget& Control(const QString& name) const {
        auto* control = window_ ? window_->findChild<Widget*>(name) : nullptr;
        if (!control) {
            throw std::logic_error("There is no control " + name.toStdString());
        }
        return *control;
    }

    /// Clicks a button, a check box or an option.
    void Click(const QString& name) const;
    /// Moves to a box and replaces its text in one edit. The focus stays in the box.
    void Type(const QString& name, const QString& text) const;
    /// Moves to a control and types nothing. The focus stays there.
    void Visit(const QString& name) const { Enter(name); }
    /// Picks the entry of a list.
    void Choose(const QString& name, const QString& entry) const;

    /// The text of a box, a label, a list or a button.
    QString Text(const QString& name) const;
    bool IsChecked(const QString& name) const;
    bool IsShown(const QString& name) const { return Control(name).isVisible(); }
    QString Caption() const { return window_->windowTitle(); }

private:
    QWidget& Enter(const QString& name) const;

    QPointer<QWidget> window_;
};

/// The whole program, started on an empty project directory with its splash already gone. With
/// LORVEN_TEST_SHOTS set to a folder, a picture of every window that a test works goes there.
class WindowTest : public testing::Test {
protected:
    WindowTest();

    /// Chooses a menu item, which has to be enabled.
    void Menu(const QString& name);
    bool IsMenuEnabled(const QString& name) { return bench.Main().Action(name).isEnabled(); }

    /// A loaded window, shown or not.
    WindowDriver Window(const QString& name) const;
    bool IsLoaded(const QString& name) const { return bench.Desk().Find(name) != nullptr; }
    bool IsShown(const QString& name) const;

    /// Opens a project of the folder through the File menu.
    void OpenPrj(const QString& name);
    void OpenLis(const QString& name);

    /// Runs the event loop until the condition holds; false when it still doesn't after a minute.
    static bool WaitUntil(const std::function<bool()>& condition);

    TestFolder folder;
    TestFolder programFolder;
    ScriptedPrompts prompts;
    /// It starts in the project directory, which is where ".\" leads.
    Program program{programFolder.Path(), prompts, folder.Path()};
    Workbench& bench = program.Bench();
};

}  // namespace lorven::test
