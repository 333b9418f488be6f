/*
 * Feeds every target its sound seed files and then 32 damaged versions of each, which may be
 * refused but must not throw.
 */
#include "fuzz/targets.h"
#include "platform/os/files.h"
#include "support/test_folder.h"

namespace lorven::test {
namespace {

// A short, repeatable round. "./dev fuzz" searches the same targets at length.
TEST(Readers, TakeSoundFilesAndSurviveDamagedOnes) {
    const TestFolder folder;
    for (const fuzz::Target& target : fuzz::Targets()) {
        for (const QString& name : target.Seeds) {
            SCOPED_TRACE(name.toStdString());
            const QByteArray seed = ReadFile(SourceFile(name));
            EXPECT_GT(fuzz::Feed(target, seed, folder.Path()), 0);

            // The default seed is fixed, so a failure comes back on the next run.
            std::minstd_rand random;
            QByteArray bytes;
            for (int round = 0; round < 32; ++round) {
                // Damage piles up over four rounds, then starts again from the sound file.
                bytes = fuzz::Mutated(round % 4 == 0 ? seed : bytes, random);
                ASSERT_NO_THROW(fuzz::Feed(target, bytes, folder.Path())) << bytes.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace lorven::test
