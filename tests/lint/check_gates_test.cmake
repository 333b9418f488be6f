# Runs the gates' lint on one small source file at a time and checks what it says: a road around a
# gate fails it, and the legitimate forms beside it pass. Run by ctest as cmake -P.
cmake_minimum_required(VERSION 3.25)

set(lint ${CMAKE_CURRENT_LIST_DIR}/../../cmake/check_gates.cmake)
set(connects "connects what the user triggers past Desktop::RunHandler")
set(plain_writer "writes an input file by a plain writer outside an editor")
set(input_writer "writes an input file outside an editor")
set(every_editor "saves every open editor of a project before a run")

# Triples: the file below src/, what it holds, and what the lint says of it; "" when it passes. A list
# can't hold a semicolon, so ` stands for one.
set(cases
    "editors/windows/a.cpp"
    "connect(button, &QPushButton::released, this, [this] { Save()` })`"
    "${connects}"
    "calibration/windows/a.cpp"
    "connect(tick, &QCheckBox::toggled, this, &CalibrationWindow::Run)`"
    "${connects}"
    "shell/windows/a.cpp"
    "QObject::connect(list, &QComboBox::currentIndexChanged, list, [&]\n{\n    Run()`\n})`"
    "${connects}"
    "analysis/windows/a.cpp"
    "connect(button, &QPushButton::clicked, this, [this] { Go()` })`"
    "${connects}"
    "workbench/windows/main_window.cpp"
    "connect(action, &QAction::triggered, this, [this] { Run()` })`"
    ""
    "editors/windows/a.cpp"
    "connect(tick, &QCheckBox::toggled, this, [this](bool on) {\n    project_.SetWaterQuality(on)`\n})`"
    ""
    "platform/ui/a.cpp"
    "connect(box, &QLineEdit::textEdited, this, [this, box] { Enter(box, true)` })`"
    ""
    "analysis/windows/a.cpp"
    "WriteLines(bench.ProjectPath(bench.Strip.Files().Iso), lines)`"
    "${plain_writer}"
    "shell/windows/a.cpp"
    "WriteFile(JoinPath(folder, \"inputs\\\\a.iso\"), bytes)`"
    "${plain_writer}"
    "engine/a.cpp"
    "AppendLines(plan.MeasuredFile, rows)`"
    "${plain_writer}"
    "analysis/windows/a.cpp"
    "fileio::WriteIsoFile(path, soil)`"
    "${input_writer}"
    "analysis/windows/a.cpp"
    "WriteLines(*path, fileLines)`"
    ""
    "engine/a.cpp"
    "AppendLines(path, {RainfallLine(), \" retv CN kzk isoks\"})`"
    ""
    "project/series_files.cpp"
    "WriteLines(files.Irn, lines, mode)`"
    ""
    "editors/windows/a.cpp"
    "connect(button, &QPushButton::released, this, [this]() mutable { Save()` })`"
    "${connects}"
    "editors/windows/a.cpp"
    "connect(tick, &QCheckBox::toggled, this, [this](bool) { Save()` })`"
    "${connects}"
    "sensitivity/windows/a.cpp"
    "connect(box, &QDialogButtonBox::accepted, this, &ResultsWindow::Save, Qt::QueuedConnection)`"
    "${connects}"
    "calibration/windows/a.cpp"
    "connect(group, &QButtonGroup::idClicked, this, [this] { Run()` })`"
    "${connects}"
    "shell/windows/a.cpp"
    "WriteLines(dir + \"/b.ISO\", lines)`"
    "${plain_writer}"
    "analysis/windows/a.cpp"
    "WriteLines(dir + \"/output/report.txt\", inputsUsed)`"
    ""
    "analysis/windows/a.cpp"
    "WriteLines(dir + \"/output/measured-fit.csv\", rows)`"
    ""
    "editors/windows/project_saving.cpp"
    "namespace lorven::fileio {\nvoid SaveSoil(const QString& path) {\n    WriteIsoFile(path, soil)`\n}\n}"
    "${input_writer}"
    "editors/windows/project_saving.cpp"
    "namespace lorven::fileio {\n/// Unlike WriteIsoFile(path, soil), this asks first.\nvoid Save(Workbench& bench) {\n    RewriteIkwFile(bench)`\n    Report(\"WriteIsoFile: Can't open file: \" + path)`\n}\n}"
    ""
    "analysis/windows/a.cpp"
    "connect(button, &QPushButton::clicked, this, [this, kind = row.Kind()] { Add(kind)` })`"
    "${connects}"
    "analysis/windows/a.cpp"
    "connect(list, &QComboBox::activated, this,\n        [this, names = QStringList{\"a\", \"b\"}]() {\n            Pick(names)`\n        })`"
    "${connects}"
    "editors/windows/a.cpp"
    "connect(tick, &QCheckBox::toggled, this, [this, kind = row.Kind()](bool on) {\n    Set(kind, on)`\n})`"
    ""
    "platform/ui/child_window.h"
    "connect(sender, signal, this,\n        [this, handler = std::move(handler)] { desktop_.RunHandler(handler, this)` })`"
    ""
    "sensitivity/windows/a.cpp"
    "connect(button, &QPushButton::clicked, this, std::bind(&ResultsWindow::Show, this, kind))`"
    "${connects}"
    "shell/windows/a.cpp"
    "QObject::connect(list, &QListWidget::itemActivated, list,\n                 std::bind_front(&Picker::Open, this))`"
    "${connects}"
    "platform/ui/a.cpp"
    "connect(&process, &QProcess::finished, this, std::bind(&ConsoleWindow::Ended, this))`"
    ""
    "calibration/windows/a.cpp"
    "if (IsOpenProject(plan) && !fileio::SaveFilePrjForRun(bench_)) {\n    return`\n}"
    "${every_editor}"
    "analysis/windows/a.cpp"
    "return !field || fileio::SaveFileLisForRun(bench)`"
    "${every_editor}"
    "calibration/windows/a.cpp"
    "if (IsOpenProject(plan) && !fileio::SaveTypedPrjForRun(bench_)) {\n    return`\n}"
    ""
    "editors/windows/launchers.cpp"
    "if (fileio::SaveFilePrjForRun(bench)) {\n    Start()`\n}"
    ""
    "analysis/windows/a.cpp"
    "/// Not connect(button, &QPushButton::clicked, this, std::bind(&W::Run, this)), past the desktop.\nOn(button, &QPushButton::clicked, [this] { Run()` })`"
    "")

set(root ${CMAKE_CURRENT_BINARY_DIR}/check_gates_test)
while(cases)
    list(POP_FRONT cases file text expected)
    file(REMOVE_RECURSE ${root})
    string(REPLACE "`" ";" text "${text}")
    file(WRITE ${root}/${file} "${text}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -Dgate_src=${root} -P ${lint}
                    RESULT_VARIABLE failed ERROR_VARIABLE said)
    string(REPLACE "\n" " " said "${said}")
    string(REGEX REPLACE " +" " " said "${said}")
    string(FIND "${said}" "${expected}" found)
    if(expected STREQUAL "" AND failed)
        message(SEND_ERROR "${file} with ${text} fails the lint: ${said}")
    elseif(NOT expected STREQUAL "" AND found LESS 0)
        message(SEND_ERROR "${file} with ${text} passes the lint, which should say ${expected}")
    endif()
endwhile()
file(REMOVE_RECURSE ${root})
