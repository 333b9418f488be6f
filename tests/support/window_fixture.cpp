/*
 * Drives the whole program through its windows, controls and menus. WindowTest prepares the files,
 * starts the program and finds windows; WindowDriver works the controls of one of them. Actions go
 * through Enter, which moves the focus as a mouse would, while Text and IsChecked read a control
 * without touching it. Pending events are processed around these steps so that the program's own
 * handlers have run before the test looks.
 */
#include "support/window_fixture.h"

#include <QApplication>
#include <QSaveFile>
#include <QTest>

#include "platform/os/files.h"

namespace lorven::test {
namespace {

constexpr int kPatienceMs = 60000;

// Pictures are named after the window, so a later one replaces an earlier one of the same window.
void TakeShot(QWidget& window) {
    const QString folder = qEnvironmentVariable("LORVEN_TEST_SHOTS");
    if (!folder.isEmpty() && window.isVisible()) {
        QCoreApplication::processEvents();
        // A test of a full disk mustn't spoil the previous picture.
        QSaveFile file(folder + '/' + window.objectName() + ".png");
        if (file.open(QIODevice::WriteOnly) && window.grab().save(&file, "PNG") && file.flush()) {
            file.commit();
        }
    }
}

}  // namespace

QWidget& WindowDriver::Enter(const QString& name) const {
    QWidget& control = Control(name);
    if (!control.isVisible() || !control.isEnabled()) {
        throw std::logic_error("The user can't reach " + name.toStdString());
    }
    // Taken before the focus moves, so the picture shows what the previous step led to.
    TakeShot(*window_);
    control.window()->activateWindow();
    QCoreApplication::processEvents();
    control.setFocus(Qt::MouseFocusReason);
    // Handlers that react to leaving the previous control or entering this one run here, before
    // the caller acts.
    QCoreApplication::processEvents();
    return control;
}

void WindowDriver::Click(const QString& name) const {
    // A control that isn't a button makes the cast throw, which ends the test.
    dynamic_cast<QAbstractButton&>(Enter(name)).click();
    QCoreApplication::processEvents();
}

void WindowDriver::Type(const QString& name, const QString& text) const {
    QWidget& control = Enter(name);
    // A widget without this property yields an invalid value, which reads as false.
    if (control.property("readOnly").toBool()) {
        throw std::logic_error("The user can't type into " + name.toStdString());
    }
    if (auto* table = qobject_cast<QPlainTextEdit*>(&control)) {
        table->setPlainText(text);
        return;
    }
    auto* list = qobject_cast<QComboBox*>(&control);
    // A list is typed into through its line edit, which exists only when the list is editable.
    QLineEdit& box = list ? *list->lineEdit() : dynamic_cast<QLineEdit&>(control);
    box.selectAll();
    // The insertion replaces the selection and is validated like other input. An empty text just
    // clears the box.
    box.insert(text);
}

void WindowDriver::Choose(const QString& name, const QString& entry) const {
    auto& list = dynamic_cast<QComboBox&>(Enter(name));
    const int index = list.findText(entry);
    ASSERT_GE(index, 0) << "The list has no entry " << entry.toStdString();
    list.setCurrentIndex(index);
    // Qt reserves this signal for a choice made by the user, so setting the index doesn't send it.
    // It is sent here even when the entry was already current.
    emit list.activated(index);
}

QString WindowDriver::Text(const QString& name) const {
    const QWidget& control = Control(name);
    // Each kind of widget has its own property for its text. An invalid value means that the
    // property is missing, whereas an empty text is a valid answer.
    for (const char* property : {"plainText", "currentText", "text"}) {
        if (const QVariant text = control.property(property); text.isValid()) {
            return text.toString();
        }
    }
    throw std::logic_error("There is no text in " + name.toStdString());
}

bool WindowDriver::IsChecked(const QString& name) const {
    return Control<QAbstractButton>(name).isChecked();
}

// The program is constructed with the other members but started only here, once its configuration
// names the test folder as project directory and the help file is in place.
WindowTest::WindowTest() {
    Misc1::WriteConfigFile(programFolder.Path(kConfigFileName), {.ProjDir = folder.Path()});
    programFolder.Write(kHelpFileName, ReadFile(BuiltFile(kHelpFileName)));
    program.Start();
    bench.Desk().Unload("frmSplash");
}

void WindowTest::Menu(const QString& name) {
    // Triggering a disabled action does nothing, so without this check a test would go on as if
    // the item had worked.
    ASSERT_TRUE(IsMenuEnabled(name)) << name.toStdString() << " is disabled.";
    bench.Main().Action(name).trigger();
    QCoreApplication::processEvents();
}

WindowDriver WindowTest::Window(const QString& name) const {
    ChildWindow* window = bench.Desk().Find(name);
    if (!window) {
        throw std::logic_error(name.toStdString() + " isn't loaded.");
    }
    TakeShot(*window);
    // The driver doesn't keep the window alive. Once the window is deleted, looking up a control
    // throws.
    return WindowDriver(*window);
}

bool WindowTest::IsShown(const QString& name) const {
    return IsLoaded(name) && bench.Desk().Find(name)->isVisible();
}

void WindowTest::OpenPrj(const QString& name) {
    // The answer has to be queued first, since the dialog is asked for while the menu item is
    // being triggered.
    prompts.ChooseFile(folder.Path(name));
    Menu("mnuOpen");
}

void WindowTest::OpenLis(const QString& name) {
    prompts.ChooseFile(folder.Path(name));
    Menu("mnuOpenKZProj");
}

bool WindowTest::WaitUntil(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, kPatienceMs);
}

}  // namespace lorven::test
