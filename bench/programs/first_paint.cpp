// Shows a main window and ends once it is painted: ours with WORKBENCH defined, else an empty one.

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <cstdlib>

#ifdef WORKBENCH
#include "program.h"
#endif

namespace {

class ExitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The timer fires when the whole window is painted. Tidying up isn't measured.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ExitAfterPaint exitAfterPaint;
    application.installEventFilter(&exitAfterPaint);
#ifdef WORKBENCH
    lorven::DialogPrompts prompts;
    lorven::Program program(QApplication::arguments().at(1), prompts);
    program.Start();
#else
    QMainWindow window;
    window.resize(800, 600);
    window.show();
#endif
    return QApplication::exec();
}
