#include <QApplication>
#include <QDir>

#include "platform/os/process.h"
#include "program.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(lorven::kApplicationTitle);
    lorven::QuitOnTerminationSignals(application);

    lorven::DialogPrompts prompts;
    lorven::Program program(QDir::toNativeSeparators(QApplication::applicationDirPath()), prompts);
    prompts.SetOwner(&program.Bench().Main());
    QObject::connect(&program.Bench().Main(), &lorven::MainWindow::Closed,
                     [] { QApplication::exit(); });
    program.Start(QApplication::arguments().mid(1));
    return QApplication::exec();
}
