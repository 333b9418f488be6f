#include "platform/ui/shown_files.h"

#include <QFileInfo>

#include "platform/os/files.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

/// Sets the time of the last change, as a file system whose clock is coarse would have left it.
void SetModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(time, QFileDevice::FileModificationTime));
}

TEST(FileStamp, TellsEveryChangeOfWhatTheFileHolds) {
    const TestFolder folder;
    SetCurrentFolder(folder.Path());
    FileStamp stamp("a.osp");
    EXPECT_FALSE(stamp.Changed());
    folder.Write("a.osp", "one");
    EXPECT_TRUE(stamp.Changed());

    FileStamp written("a.osp");
    // A dialog moves the current folder, but the stamp is of the file that was meant.
    folder.Write("output/a.osp", "one");
    SetCurrentFolder(folder.Path("output"));
    EXPECT_FALSE(written.Changed());
    EXPECT_FALSE(written.Changed());
    // The same length, and in the same step of the file system's clock: the time is set back to
    // what it was, as a coarse clock would keep it.
    const QDateTime time = QFileInfo(folder.Path("a.osp")).lastModified();
    folder.Write("a.osp", "two");
    SetModified(folder.Path("a.osp"), time);
    EXPECT_TRUE(written.Changed());

    // A touch, or the same bytes written again, is no change.
    FileStamp same(folder.Path("a.osp"));
    folder.Write("a.osp", "two");
    EXPECT_FALSE(same.Changed());

    FileStamp removed(folder.Path("a.osp"));
    RemoveFile(folder.Path("a.osp"));
    EXPECT_TRUE(removed.Changed());
}

TEST(FileStamp, TellsARewriteOfTheSameLengthAnywhereInALongFile) {
    const TestFolder folder;
    const QByteArray run(7000, 'a');
    for (const qsizetype at : {0, 4095, 4096, 5000, 6999}) {
        SCOPED_TRACE(at);
        const QString path = folder.Write("uncert.og1", run);
        const QDateTime time = QFileInfo(path).lastModified();
        const FileStamp stamp(path);
        folder.Write("uncert.og1", QByteArray(run).replace(at, 1, "b"));
        SetModified(path, time);
        EXPECT_TRUE(stamp.Changed());
    }
}

class ShownFilesTest : public WindowTest {};

TEST_F(ShownFilesTest, CallBackOnceAfterTheHandlerOrTheProgramThatChangedOne) {
    int changes = 0;
    ShownFiles shown(bench.Desk(), nullptr, [&] { ++changes; });
    shown.Follow(StampFiles({folder.Write("a.txt", "one"), folder.Path("b.txt")}));
    bench.Desk().RunHandler([] {});
    EXPECT_EQ(changes, 0);

    bench.Desk().RunHandler([&] { folder.Write("b.txt", "made"); });
    EXPECT_EQ(changes, 1);
    folder.Write("a.txt", "two");
    bench.Desk().LookAtShownFiles();
    EXPECT_EQ(changes, 1);

    shown.Follow(StampFiles({folder.Path("a.txt")}));
    folder.Write("a.txt", "three");
    bench.Desk().LookAtShownFiles();
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace lorven::test
