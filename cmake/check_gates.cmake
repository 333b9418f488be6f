# Fails when a road passes by one of the gates that a rule of many roads has: one function that is
# the only way to do the thing. Included by check_floors.cmake.
#
# - A path that the user gives becomes a file's path or a project's name through ProjectDirectory
#   (src/workbench/configuration.*) alone. It knows what a relative path is taken from (".\" is the
#   folder in which the program started, not the current folder that every file dialog moves) and
#   compares folders as the files that they are (links, letter case), not as text. So the low-level
#   helpers behind it, NameBelow and AbsolutePathFrom, are called by it alone, and nothing but the
#   lowest floor and the program's start reads the current folder.
# - A project's working directory is set only by its box, where the user types it, and by a base
#   project that is read again from where it was set up; ProjectDirectory::RequireHolds then
#   decides whether the project may be edited and run there.
# - A chart window gets its chart through ChartWindow::ShowChart alone, with the files that it was
#   drawn from, so that it follows them.
# - A window that reads a file follows what it read: it stamps the file before it reads, with one
#   of the calls that do (FollowFiles and the like, ShowChart, OpenProjectFile). Only the start-up,
#   which reads the settings and shows no file, is exempt.
# - A window writes an input file only in an editor, whose save asks through Prompts::MayReplace
#   before it replaces a file that isn't what the editor read or last wrote. That holds for the
#   writers of fileio, called as fileio::WriteIsoFile or, inside that namespace, as WriteIsoFile.
#   Nor does anything but an editor and the file writers of project/ write one by a plain writer,
#   such as WriteLines, where the name of the file shows an input.
# - What the user triggers (a button, a menu item, a list) runs through Desktop::RunHandler, which
#   looks at the shown files first: a window whose file has changed is drawn anew or put away before
#   its handler acts. ChildWindow::On connects the controls of a window; only the menus connect by
#   themselves. That holds for every signal of a control that the user sets off (released, toggled
#   and the like); a lambda that names the new state, such as a tick's, only passes it on, while
#   one that takes none or leaves it unnamed acts on the user's behalf, whatever it captures, and so
#   do a member function and one bound by std::bind.
# - Only a project's own Run saves it and every open editor of its inputs before it starts
#   (SaveFilePrjForRun, SaveFileLisForRun). A run that takes the project as its base, such as an
#   analysis, the design or a calibration, saves only what was typed (SaveTypedPrjForRun and
#   SaveTypedLisForRun), so that a base that nothing was typed into stays byte for byte.
#
# Lines that are comments alone are left out: a comment that names a road is none.
cmake_minimum_required(VERSION 3.25)

# gate_src may be given, for the lint's own test.
if(NOT DEFINED gate_src)
    cmake_path(SET gate_src NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src)
endif()
file(GLOB_RECURSE gate_files RELATIVE ${gate_src} ${gate_src}/*.cpp ${gate_src}/*.h)

# The parts of a connection that bypasses Desktop::RunHandler: a signal that the user sets off on a
# control, and a handler that acts on its own. What a lambda captures doesn't matter, so its capture
# list may hold anything, also an init-capture that calls or constructs: [this, kind = row.Kind()].
# (The brackets of each pattern pair up, or the list of rules would not split, and a pattern holds
# at most nine groups.)
set(user_signal "&Q(Action|[A-Za-z]*Button[A-Za-z]*|ComboBox|CheckBox|GroupBox|[A-Za-z]*Edit|Menu[A-Za-z]*|[A-Za-z]*Widget|[A-Za-z]*View|[A-Za-z]*SpinBox|Slider|Dial|TabBar|Shortcut)::(triggered|clicked|pressed|released|toggled|activated|textActivated|currentIndexChanged|currentTextChanged|currentChanged|stateChanged|checkStateChanged|returnPressed|editingFinished|valueChanged|sliderReleased|id[A-Z][a-z]+|accepted|rejected|item[A-Za-z]*|cell[A-Za-z]*|doubleClicked)")
set(lambda_without_state "\\[[^;]*[]][ \n]*(\\([ \n]*([A-Za-z_:<>]+[ \n]*)?\\)[ \n]*)?(mutable[ \n]*)?(->[ \n]*[A-Za-z_:]+[ \n]*)?\\{")
set(member_handler ",[ \n]*&[A-Za-z_:]+[ \n]*(,[ \n]*Qt::[A-Za-z]+[ \n]*)?(/\\*[^*]*\\*/[ \n]*)?\\)")
set(bound_handler ",[ \n]*std::bind[a-z_]*[ \n]*\\(")

# Triples: what a file mustn't hold, the files that may hold it, and what it would do otherwise.
set(gate_rules
    "NameBelow\\(|AbsolutePathFrom\\("
    "^(platform/os/paths\\.(h|cpp)|workbench/configuration\\.cpp)$"
    "takes a path apart beside ProjectDirectory"
    "QDir::current(Path)?\\("
    "^(platform/.*|program\\.h)$"
    "reads the current folder, which the last file dialog left anywhere"
    "\\.SetWorkingDir\\("
    "^(editors/windows/project_window\\.cpp|analysis/windows/base_projects\\.cpp)$"
    "sets a project's working directory that the user didn't type"
    "SetData\\("
    "^(platform/ui/chart_control\\.(h|cpp)|charts/windows/(chart_window|chart_editor|excel_graph_window)\\.cpp)$"
    "gives a chart its data past ChartWindow::ShowChart, which follows the files it was drawn from"
    "fileio::Write[A-Za-z]*File\\(|Write(Ikw|Iso|Igr|Isd|Irn|Iro|Inp|Iwq|Measured)File\\("
    "^([a-z]+/[a-z_]+\\.(h|cpp)|editors/windows/(overland_flow|parameter|series|water_quality|kz_input)_editors?\\.cpp|calibration/windows/measured_data_editor\\.cpp)$"
    "writes an input file outside an editor, whose save asks before it replaces another's file"
    "(WriteLines|WriteFile|AppendLines)\\([^;{]*(\\.(Ikw|Iso|Igr|Isd|Irn|Iro|Inp|Iwq)[^A-Za-z]|\\.(ikw|iso|igr|isd|irn|iro|inp|iwq|IKW|ISO|IGR|ISD|IRN|IRO|INP|IWQ)\"|inputs(/|\\\\\\\\)|[Mm]easured(File|Path))"
    "^(project/[a-z_]+\\.cpp|editors/windows/(overland_flow|parameter|series|water_quality|kz_input)_editors?\\.cpp|calibration/windows/measured_data_editor\\.cpp)$"
    "writes an input file by a plain writer outside an editor, whose save asks before it replaces another's file"
    "connect\\([^;]*${user_signal}[^;]*(${lambda_without_state}|${member_handler}|${bound_handler})"
    "^workbench/windows/(workbench|main_window)\\.cpp$"
    "connects what the user triggers past Desktop::RunHandler, which looks at the shown files first"
    "SaveFile(Prj|Lis)ForRun\\("
    "^editors/windows/(launchers|project_saving)\\.(h|cpp)$"
    "saves every open editor of a project before a run, which only the project's own Run may: a run that takes it as a base saves only what was typed (SaveTyped(Prj|Lis)ForRun)")

# What reads a file, and what stamps it.
set(file_readers "(^|[^A-Za-z_])(Read[A-Za-z]*(File|Lines|Points|Balance)\\(|ReadDesignResults\\(|ResultReader [a-z])")
set(file_stamps "FollowFiles|FollowOwnFile|FollowEditedFile|ShowChart|ShownFiles|StampFiles|FileStamp|OpenProjectFile")
set(unshown_readers shell/windows/shell.cpp)

foreach(file IN LISTS gate_files)
    file(READ ${gate_src}/${file} text)
    string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "\\1" code "${text}")
    set(rules ${gate_rules})
    while(rules)
        list(POP_FRONT rules pattern allowed complaint)
        string(REGEX MATCH "${pattern}" found "${code}")
        if(found AND NOT file MATCHES "${allowed}")
            message(SEND_ERROR "src/${file} ${complaint}: ${found}")
        endif()
    endwhile()

    string(REGEX MATCH "${file_readers}" read "${text}")
    if(file MATCHES "/windows/" AND read AND NOT text MATCHES "${file_stamps}"
       AND NOT file IN_LIST unshown_readers)
        message(SEND_ERROR "src/${file} reads a file (${read}) that it doesn't follow: stamp it "
                           "before reading, so that the window goes or is drawn anew when it changes")
    endif()
endforeach()
