#include "platform/ui/shown_files.h"

#include "platform/os/files.h"
#include "support/window_fixture.h"

namespace lorven::test {
namespace {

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
    // The same length, and in the same step of the file system's clock.
    folder.Write("a.osp", "two");
    EXPECT_TRUE(written.Changed());

    // A touch, or the same bytes written again, is no change.
    FileStamp same(folder.Path("a.osp"));
    folder.Write("a.osp", "two");
    EXPECT_FALSE(same.Changed());

    FileStamp removed(folder.Path("a.osp"));
    RemoveFile(folder.Path("a.osp"));
    EXPECT_TRUE(removed.Changed());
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
